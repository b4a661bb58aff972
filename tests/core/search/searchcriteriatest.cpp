/*
 * Checks the integer fields and the criteria object of the search without loading a game. Typed
 * text and setValue are tried on fields with and without bounds, then the defaults of a fresh
 * SearchCriteria are pinned. The last test changes the controls through tables of member pointers,
 * so one loop serves a whole kind of control, and expects reset to undo it all.
 */
#include <gtest/gtest.h>

#include "core/search/criteriafile.h"
#include "core/search/searchcriteria.h"

using namespace varrow;

TEST(SearchCriteriaTest, SpinTextThatIsNoWholeNumberReadsAsZero) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"25", 25}, {"-7", -7}, {"+3", 3}, {"", 0}, {"12abc", 0}, {"2.5", 0}, {"1e3", 0}, {"99999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IntegerField unbounded = unboundedSpin();
        unbounded.setText(c.text);
        EXPECT_EQ(unbounded.value(), c.value);
        // 25 is above the 20 given here and still has to come back as 25, so typed text is not
        // clamped the way setValue clamps.
        IntegerField attribute = upperSpin(20);
        attribute.setText(c.text);
        EXPECT_EQ(attribute.value(), c.value);
    }
}

TEST(SearchCriteriaTest, SetValueKeepsBoundedFieldsInsideTheirBounds) {
    struct Case {
        IntegerField spin;
        int32_t set, value;
    } cases[] = {
        {upperSpin(200), 300, 200},
        {lowerSpin(200), -4, 0},
        {upperSpin(10000), 9999, 9999},
        {unboundedSpin(), -123456, -123456},
        {unboundedSpin(), 2000000000, 2000000000},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.set);
        c.spin.setValue(c.set);
        EXPECT_EQ(c.spin.value(), c.value);
        c.spin.reset();
        EXPECT_EQ(c.spin.value(), c.spin.defaultValue());
    }
}

TEST(SearchCriteriaTest, DefaultsOfTheWindow) {
    const SearchCriteria c;
    struct Case {
        const IntegerField& spin;
        // Limits of 0 and 0 mark a field without bounds, not one stuck at zero.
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
    for (const Case& k : cases) {
        EXPECT_EQ(k.spin.minValue(), k.min);
        EXPECT_EQ(k.spin.maxValue(), k.max);
        EXPECT_EQ(k.spin.value(), k.value);
    }
    EXPECT_EQ(c.cmbSquadStatus.items().size(), 8);
    EXPECT_EQ(c.cmbSquadStatus.items().last(), "Not Needed By The Club");
    EXPECT_EQ(c.cmbContract.itemIndex(), -1);
}

TEST(SearchCriteriaTest, ResetReturnsEveryControlToItsDefault) {
    SearchCriteria c;
    c.edName = "name";
    for (const SpinControl& spin : SpinControls) (c.*spin.field).setValue(7);
    for (const AttributeCriterion& attribute : AttributeCriteria) {
        (c.*attribute.min).setValue(3);
        (c.*attribute.max).setValue(4);
    }
    for (const CheckControl& check : CheckControls) c.*check.field = true;
    for (const ComboControl& combo : ComboControls) (c.*combo.field).setItemIndex(1);
    c.reset();
    // Both sides are compared in written form, so a new control is covered once it stands in its
    // table and writeCriteria writes it.
    EXPECT_EQ(writeCriteria(c), writeCriteria(SearchCriteria()));
}
