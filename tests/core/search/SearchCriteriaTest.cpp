/*
 * Checks the values behind the search window's controls: typed text turned into numbers, set
 * values held to bounds, the starting state and the reset. Single spin edits are tried first, then
 * a whole set of criteria. The reset test reaches the controls through tables of member pointers,
 * so it needs no list of their names.
 */
#include <gtest/gtest.h>

#include "search/CriteriaFile.h"
#include "search/SearchCriteria.h"

using namespace varrow;

TEST(SearchCriteriaTest, SpinTextThatIsNoWholeNumberReadsAsZero) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"25", 25}, {"-7", -7}, {"+3", 3}, {"", 0}, {"12abc", 0}, {"2.5", 0}, {"1e3", 0}, {"99999999999", 0},
    };
    // Typed text is not held to the bounds: 25 and -7 come back unchanged even from the field
    // limited to 20. Text too large for 32 bits, such as 99999999999, reads as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TSpinEdit unbounded = UnboundedSpin();
        unbounded.SetText(c.text);
        EXPECT_EQ(unbounded.Value(), c.value);
        TSpinEdit attribute = UpperSpin(20);
        attribute.SetText(c.text);
        EXPECT_EQ(attribute.Value(), c.value);
    }
}

TEST(SearchCriteriaTest, SetValueKeepsBoundedFieldsInsideTheirBounds) {
    struct Case {
        TSpinEdit spin;
        int32_t set, value;
    } cases[] = {
        {UpperSpin(200), 300, 200},
        {LowerSpin(200), -4, 0},
        {UpperSpin(10000), 9999, 9999},
        {UnboundedSpin(), -123456, -123456},
        {UnboundedSpin(), 2000000000, 2000000000},
    };
    // Unlike typed text, a set value is pulled to the nearest bound: 300 becomes 200 and -4
    // becomes 0.
    for (Case& c : cases) {
        SCOPED_TRACE(c.set);
        c.spin.SetValue(c.set);
        EXPECT_EQ(c.spin.Value(), c.value);
        c.spin.Reset();
        EXPECT_EQ(c.spin.Value(), c.spin.Default());
    }
}

TEST(SearchCriteriaTest, DefaultsOfTheWindow) {
    const TSearchCriteria c;
    struct Case {
        const TSpinEdit& spin;
        int32_t min, max, value;
    } cases[] = {
        {c.speMaxAge, 0, 0, 0},
        {c.speAbilityMax, 0, 200, 200},
        {c.spePotentialAbilityMin, 0, 200, 0},
        {c.speScoutRatingMax, 0, 100, 100},
        {c.speSquadReputationMax, 0, 10000, 10000},
        {c.speMaxReleaseFee, 0, 0, 0},
        {c.speMaxWage, 0, 0, 0},
        {c.speMinCommandOfArea, 0, 20, 0},
        {c.speMaxWorkRate, 0, 20, 20},
    };
    // In the ranged fields listed here a maximum starts at the top of its range and a minimum at
    // 0, so an untouched field spans the whole range.
    for (const Case& k : cases) {
        EXPECT_EQ(k.spin.MinValue(), k.min);
        EXPECT_EQ(k.spin.MaxValue(), k.max);
        EXPECT_EQ(k.spin.Value(), k.value);
    }
    EXPECT_EQ(c.cmbSquadStatus.Items().size(), 8);
    EXPECT_EQ(c.cmbSquadStatus.Items().last(), "Not Needed By The Club");
    EXPECT_EQ(c.cmbContract.ItemIndex(), -1);
}

TEST(SearchCriteriaTest, ResetReturnsEveryControlToItsDefault) {
    TSearchCriteria c;
    c.edName = "name";
    // A control takes part in this test by standing in one of the four tables; edName is set by
    // hand above.
    for (const TSpinControl& spin : SpinControls) (c.*spin.Field).SetValue(7);
    for (const TAttributeCriterion& attribute : AttributeCriteria) {
        (c.*attribute.Min).SetValue(3);
        (c.*attribute.Max).SetValue(4);
    }
    for (const TCheckControl& check : CheckControls) c.*check.Field = true;
    for (const TComboControl& combo : ComboControls) (c.*combo.Field).SetItemIndex(1);
    c.Reset();
    // The written forms are compared, which covers all the controls that WriteCriteria stores in
    // one step.
    EXPECT_EQ(WriteCriteria(c), WriteCriteria(TSearchCriteria()));
}
