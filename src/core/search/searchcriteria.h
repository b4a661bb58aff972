/*
 * Holds the values of a player search as plain fields and describes them in constant tables, so
 * that code can find a field by control name or walk over all attributes. SearchCriteria carries
 * the state; a table row holds only a pointer to member, which yields a field once applied to an
 * object, as in criteria.*row.field. Attribute rows also say which record and byte to read. A new
 * attribute needs its pair of fields, a row in AttributeCriteria and a higher
 * AttributeCriterionCount; any other new spin, check or fixed combo field needs a row in the table
 * of its kind.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/model/persondata.h"
#include "core/model/playingdata.h"
#include "core/search/choicefield.h"
#include "core/search/integerfield.h"

namespace varrow {

// Nation and Competition serve here only as template arguments of RecordChoiceField, so declaring
// them is enough.
class Nation;
class Competition;

// The items of the four fixed lists, in the order the window shows them; a criterion reads the
// selected item's position.
enum class ContractItem : int32_t { FreeTransfer, Expired, Expiring, Unprotected };
// Position 0 is "Transfer Listed" and 1 is "Listed For Loan", as transferStatusItems returns them.
// An item inserted in only one of the two places would shift the meaning of the positions after
// it.
enum class TransferStatusItem : int32_t { TransferListed, ListedForLoan };
// Has to match contractTypeItems item by item: "Trial Contract" stands at position 2 there, and
// Trial is 2 here.
enum class ContractTypeItem : int32_t { PartTime, FullTime, Trial };
// Builds a new list on each call. Its order is tied to ContractItem: "Expiring" is the third text,
// at position 2, and ContractItem::Expiring is 2. The compiler does not check this, so both have
// to be changed together.
QStringList contractItems();
QStringList transferStatusItems();
// The squad statuses 0 to 7, in that order.
QStringList squadStatusItems();
// Feeds cmbContractType, whose selected position is read as a ContractTypeItem.
QStringList contractTypeItems();

// What the player search window holds: one field per control, named as the control. The window edits
// it, the filter reads it when a search runs, and it keeps its values from one search to the next
// until Reset.
struct SearchCriteria {
    // Every control back to its default; the nation, based and division lists keep their items but
    // have nothing selected.
    void reset();

    // General
    QString edName;
    // The two ends of a range are separate fields and nothing in this struct ties them together,
    // so either can be set while the other stays at its default. Ages, counts and money use
    // unboundedSpin; values on a fixed scale use lowerSpin and upperSpin with the top of that
    // scale.
    IntegerField speMinAge = unboundedSpin(), speMaxAge = unboundedSpin();
    // Gets no items here, unlike the fixed lists further down: they have to be put in after
    // construction. That is why reset carries this field over instead of leaving it
    // default-constructed.
    RecordChoiceField<Nation> cmbNation;
    // Stands among the general fields but is reached by name through CheckControls, like the
    // position and contract boxes.
    bool cbEUNational = false;
    IntegerField speMinCaps = unboundedSpin(), speMaxCaps = unboundedSpin();
    IntegerField speMinIntGoals = unboundedSpin(), speMaxIntGoals = unboundedSpin();
    RecordChoiceField<Nation> cmbBased;
    // The three record lists are in none of the name tables. Their type is not ChoiceField, so a
    // ComboControl cannot point to them, and code that saves or restores criteria by name has to
    // treat them separately, as it does edName.
    RecordChoiceField<Competition> cmbDivision;
    // Ability grown by at least this since the earlier save; 0 leaves it off.
    IntegerField speMinAbilityChange = lowerSpin(200);

    // Positions
    bool cbGoalkeeper = false;
    // The position boxes are independent flags: several can be true at once, and setting one
    // leaves the others alone. With all of them false, the struct holds no position choice.
    bool cbDefender = false;
    bool cbMidfielder = false;
    bool cbAttacker = false;
    bool cbSweeper = false;
    bool cbDefensiveMidfielder = false;
    bool cbAttackingMidfielder = false;
    // Sides are flags of their own beside the roles above, so a role and a side are recorded as
    // two values: cbDefender and cbLeftSide both true, for example.
    bool cbLeftSide = false;
    bool cbCentral = false;
    bool cbRightSide = false;
    bool cbWingBack = false;
    bool cbFreeRole = false;

    // Ability
    IntegerField speAbilityMin = lowerSpin(200), speAbilityMax = upperSpin(200);
    // Both ends of the pair are given the same bound, the top of the scale. A change of scale has
    // to be made in both calls, or the minimum and maximum would no longer cover the same range.
    IntegerField spePotentialAbilityMin = lowerSpin(200), spePotentialAbilityMax = upperSpin(200);
    // This scale ends at 100, not at 200 as the two ability scales above do.
    IntegerField speScoutRatingMin = lowerSpin(100), speScoutRatingMax = upperSpin(100);

    // Reputation
    IntegerField speHomeReputationMin = lowerSpin(10000), speHomeReputationMax = upperSpin(10000);
    // The four reputation pairs share the bound 10000 but are separate criteria; narrowing one
    // leaves the others at their defaults.
    IntegerField speCurrentReputationMin = lowerSpin(10000), speCurrentReputationMax = upperSpin(10000);
    IntegerField speWorldReputationMin = lowerSpin(10000), speWorldReputationMax = upperSpin(10000);
    IntegerField speSquadReputationMin = lowerSpin(10000), speSquadReputationMax = upperSpin(10000);

    // Contract
    ChoiceField cmbContract{contractItems()};
    bool cbLeavingOnBosman = false;
    // This flag and cbNonPromotionActive are stored independently, as are the two relegation
    // flags: setting one does not set or clear the other, so a reader has to look at both.
    bool cbNonPromotion = false;
    bool cbNonPromotionActive = false;
    bool cbRelegation = false;
    bool cbRelegationActive = false;
    bool cbMinimumFee = false;
    // An amount range beside the cbMinimumFee flag. The flag and the range are separate fields,
    // and changing one does not change the other.
    IntegerField speMinReleaseFee = unboundedSpin(), speMaxReleaseFee = unboundedSpin();
    // The initializer runs for every SearchCriteria constructed, so the items are there from the
    // start, and the temporary object in reset brings a fresh list with it.
    ChoiceField cmbTransferStatus{transferStatusItems()};
    // Has no enum because the position is the squad status itself: "Hot Prospect For The Future"
    // is the sixth text, at position 5, and stands for status 5. Reordering squadStatusItems would
    // make a selection mean another status.
    ChoiceField cmbSquadStatus{squadStatusItems()};
    ChoiceField cmbContractType{contractTypeItems()};
    // Value, sale value and wage are three separate ranges, each reached by name through
    // SpinControls.
    IntegerField speMinValue = unboundedSpin(), speMaxValue = unboundedSpin();
    IntegerField speMinSaleValue = unboundedSpin(), speMaxSaleValue = unboundedSpin();
    IntegerField speMinWage = unboundedSpin(), speMaxWage = unboundedSpin();

    // Attributes, 0 to 20 each
    IntegerField speMinAcceleration = lowerSpin(20), speMaxAcceleration = upperSpin(20);
    // The names of these fields are not free to choose. minControlName and maxControlName build
    // them from the name in AttributeCriteria, and the compiler does not compare the two, so a
    // renamed field needs its row changed as well.
    IntegerField speMinAdaptability = lowerSpin(20), speMaxAdaptability = upperSpin(20);
    IntegerField speMinAerialAbility = lowerSpin(20), speMaxAerialAbility = upperSpin(20);
    IntegerField speMinAggression = lowerSpin(20), speMaxAggression = upperSpin(20);
    IntegerField speMinAgility = lowerSpin(20), speMaxAgility = upperSpin(20);
    IntegerField speMinAmbition = lowerSpin(20), speMaxAmbition = upperSpin(20);
    IntegerField speMinAnticipation = lowerSpin(20), speMaxAnticipation = upperSpin(20);
    IntegerField speMinBalance = lowerSpin(20), speMaxBalance = upperSpin(20);
    IntegerField speMinBravery = lowerSpin(20), speMaxBravery = upperSpin(20);
    // A name of several words loses its spaces but keeps its capitals: "Command Of Area" belongs
    // to speMinCommandOfArea, not speMinCommandofarea.
    IntegerField speMinCommandOfArea = lowerSpin(20), speMaxCommandOfArea = upperSpin(20);
    IntegerField speMinCommunication = lowerSpin(20), speMaxCommunication = upperSpin(20);
    IntegerField speMinComposure = lowerSpin(20), speMaxComposure = upperSpin(20);
    IntegerField speMinConcentration = lowerSpin(20), speMaxConcentration = upperSpin(20);
    IntegerField speMinConsistency = lowerSpin(20), speMaxConsistency = upperSpin(20);
    IntegerField speMinControversy = lowerSpin(20), speMaxControversy = upperSpin(20);
    IntegerField speMinCorners = lowerSpin(20), speMaxCorners = upperSpin(20);
    IntegerField speMinCreativity = lowerSpin(20), speMaxCreativity = upperSpin(20);
    IntegerField speMinCrossing = lowerSpin(20), speMaxCrossing = upperSpin(20);
    IntegerField speMinDecisions = lowerSpin(20), speMaxDecisions = upperSpin(20);
    IntegerField speMinDetermination = lowerSpin(20), speMaxDetermination = upperSpin(20);
    IntegerField speMinDirtiness = lowerSpin(20), speMaxDirtiness = upperSpin(20);
    IntegerField speMinDribbling = lowerSpin(20), speMaxDribbling = upperSpin(20);
    IntegerField speMinEccentricity = lowerSpin(20), speMaxEccentricity = upperSpin(20);
    IntegerField speMinFinishing = lowerSpin(20), speMaxFinishing = upperSpin(20);
    IntegerField speMinFirstTouch = lowerSpin(20), speMaxFirstTouch = upperSpin(20);
    IntegerField speMinFlair = lowerSpin(20), speMaxFlair = upperSpin(20);
    IntegerField speMinHandling = lowerSpin(20), speMaxHandling = upperSpin(20);
    IntegerField speMinHeading = lowerSpin(20), speMaxHeading = upperSpin(20);
    IntegerField speMinImportantMatches = lowerSpin(20), speMaxImportantMatches = upperSpin(20);
    IntegerField speMinInfluence = lowerSpin(20), speMaxInfluence = upperSpin(20);
    IntegerField speMinInjuryProneness = lowerSpin(20), speMaxInjuryProneness = upperSpin(20);
    IntegerField speMinJumping = lowerSpin(20), speMaxJumping = upperSpin(20);
    IntegerField speMinKicking = lowerSpin(20), speMaxKicking = upperSpin(20);
    IntegerField speMinLeftFoot = lowerSpin(20), speMaxLeftFoot = upperSpin(20);
    IntegerField speMinLongShots = lowerSpin(20), speMaxLongShots = upperSpin(20);
    IntegerField speMinLongThrows = lowerSpin(20), speMaxLongThrows = upperSpin(20);
    // The spelling is part of the control name. The row in AttributeCriteria says "Loyality" too,
    // which gives speMinLoyality; correcting only one of them would make the built name differ
    // from the field.
    IntegerField speMinLoyality = lowerSpin(20), speMaxLoyality = upperSpin(20);
    IntegerField speMinMarking = lowerSpin(20), speMaxMarking = upperSpin(20);
    IntegerField speMinNaturalFitness = lowerSpin(20), speMaxNaturalFitness = upperSpin(20);
    IntegerField speMinOffTheBall = lowerSpin(20), speMaxOffTheBall = upperSpin(20);
    IntegerField speMinOneOnOnes = lowerSpin(20), speMaxOneOnOnes = upperSpin(20);
    IntegerField speMinPace = lowerSpin(20), speMaxPace = upperSpin(20);
    IntegerField speMinPassing = lowerSpin(20), speMaxPassing = upperSpin(20);
    IntegerField speMinPenalties = lowerSpin(20), speMaxPenalties = upperSpin(20);
    IntegerField speMinPositioning = lowerSpin(20), speMaxPositioning = upperSpin(20);
    IntegerField speMinPressure = lowerSpin(20), speMaxPressure = upperSpin(20);
    IntegerField speMinProfessionalism = lowerSpin(20), speMaxProfessionalism = upperSpin(20);
    IntegerField speMinReflexes = lowerSpin(20), speMaxReflexes = upperSpin(20);
    IntegerField speMinRightFoot = lowerSpin(20), speMaxRightFoot = upperSpin(20);
    IntegerField speMinRushingOut = lowerSpin(20), speMaxRushingOut = upperSpin(20);
    // Stands after Rushing Out, as its row in AttributeCriteria does. The order of the fields has
    // no effect on the tables, which reach them by member pointer; the order of the rows does
    // matter.
    IntegerField speMinFreeKicks = lowerSpin(20), speMaxFreeKicks = upperSpin(20);
    IntegerField speMinSportsmanship = lowerSpin(20), speMaxSportsmanship = upperSpin(20);
    IntegerField speMinStamina = lowerSpin(20), speMaxStamina = upperSpin(20);
    IntegerField speMinStrength = lowerSpin(20), speMaxStrength = upperSpin(20);
    IntegerField speMinTackling = lowerSpin(20), speMaxTackling = upperSpin(20);
    IntegerField speMinTeamwork = lowerSpin(20), speMaxTeamwork = upperSpin(20);
    IntegerField speMinTechnique = lowerSpin(20), speMaxTechnique = upperSpin(20);
    IntegerField speMinTemperament = lowerSpin(20), speMaxTemperament = upperSpin(20);
    IntegerField speMinTendencyToPunch = lowerSpin(20), speMaxTendencyToPunch = upperSpin(20);
    IntegerField speMinThrowing = lowerSpin(20), speMaxThrowing = upperSpin(20);
    IntegerField speMinVersatility = lowerSpin(20), speMaxVersatility = upperSpin(20);
    IntegerField speMinWorkRate = lowerSpin(20), speMaxWorkRate = upperSpin(20);
};

// The controls of each kind by name, for whatever reads or writes them by name. The attribute fields
// are in AttributeCriteria below.
struct SpinControl {
    // Must spell the control exactly as the field is spelled. It is a plain C string, so it has to
    // be compared by its text: == on two of these compares addresses.
    const char* name;
    // Names a field of any SearchCriteria, not of one particular object. With a criteria object c
    // and a row r, c.*r.field is the field to read or write, so one constant table serves every
    // instance.
    IntegerField SearchCriteria::*field;
};
// A struct of its own because the type of a member pointer includes the type of the field: a
// pointer to a bool member cannot be stored where one to an IntegerField is expected. A lookup by
// name therefore has to search the table of the right kind.
struct CheckControl {
    const char* name;
    bool SearchCriteria::*field;
};
// Covers the lists with fixed items. What is read or written through it is a whole ChoiceField,
// items and selection together, not just a position.
struct ComboControl {
    const char* name;
    ChoiceField SearchCriteria::*field;
};

// Where an attribute criterion reads its value: the person data or the playing data.
enum class AttributeSource : uint8_t { PersonData, PlayingData };

// An attribute criterion: its name as the window labels it and the status text shows it, the byte
// of the record it reads, and its pair of fields (speMin and speMax followed by the name without
// spaces).
struct AttributeCriterion {
    // Serves two purposes, as the text shown and as the source of the control names. Rewording a
    // label therefore changes what minControlName and maxControlName return, unless only spaces
    // are added or removed.
    const char* name;
    // Decides which record byte applies to. The two have to be read together, since the same
    // number can mean different attributes in the two records.
    AttributeSource source;
    uint8_t byte;
    // The two ends are members of the same type, so the compiler accepts them swapped or taken
    // from another attribute. Each row has to be checked by eye: speMin first, then speMax, both
    // with the name of the row.
    IntegerField SearchCriteria::*min;
    IntegerField SearchCriteria::*max;
};

// Has to equal the number of rows in AttributeCriteria. With more rows the array does not compile;
// with fewer it does, and the remaining elements are zero-initialized, with a null name and null
// member pointers that a loop over the table would then use.
constexpr int AttributeCriterionCount = 62;

namespace criteria_tables {

using C = SearchCriteria;
using A = Attribute;
using P = PersonAttribute;
// Short names for the table below, kept in criteria_tables so that they do not spread into varrow;
// only the four tables are brought out by the using declarations at the end.
constexpr AttributeSource personData = AttributeSource::PersonData;
constexpr AttributeSource playingData = AttributeSource::PlayingData;

// Turns a person attribute into the number stored in a row, as attributeByte does for the playing
// attributes. Being constexpr, it lets the whole table be built at compile time. The cast keeps
// only the low eight bits, so an enumerator above 255 would be cut off without an error.
constexpr uint8_t byte(PersonAttribute attribute) {
    return static_cast<uint8_t>(attribute);
}

// clang-format off
inline constexpr SpinControl SpinControls[] = {
    {"speMinAge",               &C::speMinAge},
    {"speMaxAge",               &C::speMaxAge},
    {"speMinCaps",              &C::speMinCaps},
    {"speMaxCaps",              &C::speMaxCaps},
    {"speMinIntGoals",          &C::speMinIntGoals},
    {"speMaxIntGoals",          &C::speMaxIntGoals},
    {"speMinAbilityChange",     &C::speMinAbilityChange},
    {"speAbilityMin",           &C::speAbilityMin},
    {"speAbilityMax",           &C::speAbilityMax},
    {"spePotentialAbilityMin",  &C::spePotentialAbilityMin},
    {"spePotentialAbilityMax",  &C::spePotentialAbilityMax},
    {"speScoutRatingMin",       &C::speScoutRatingMin},
    {"speScoutRatingMax",       &C::speScoutRatingMax},
    {"speHomeReputationMin",    &C::speHomeReputationMin},
    {"speHomeReputationMax",    &C::speHomeReputationMax},
    {"speCurrentReputationMin", &C::speCurrentReputationMin},
    {"speCurrentReputationMax", &C::speCurrentReputationMax},
    {"speWorldReputationMin",   &C::speWorldReputationMin},
    {"speWorldReputationMax",   &C::speWorldReputationMax},
    {"speSquadReputationMin",   &C::speSquadReputationMin},
    {"speSquadReputationMax",   &C::speSquadReputationMax},
    {"speMinReleaseFee",        &C::speMinReleaseFee},
    {"speMaxReleaseFee",        &C::speMaxReleaseFee},
    {"speMinValue",             &C::speMinValue},
    {"speMaxValue",             &C::speMaxValue},
    {"speMinSaleValue",         &C::speMinSaleValue},
    {"speMaxSaleValue",         &C::speMaxSaleValue},
    {"speMinWage",              &C::speMinWage},
    {"speMaxWage",              &C::speMaxWage},
};

// Holds a row for every bool of SearchCriteria, 19 in all. A new check box without a row still
// compiles and still returns to its default in reset, but a search by name does not find it.
inline constexpr CheckControl CheckControls[] = {
    {"cbEUNational",          &C::cbEUNational},
    {"cbGoalkeeper",          &C::cbGoalkeeper},
    {"cbDefender",            &C::cbDefender},
    {"cbMidfielder",          &C::cbMidfielder},
    {"cbAttacker",            &C::cbAttacker},
    {"cbSweeper",             &C::cbSweeper},
    {"cbDefensiveMidfielder", &C::cbDefensiveMidfielder},
    {"cbAttackingMidfielder", &C::cbAttackingMidfielder},
    {"cbLeftSide",            &C::cbLeftSide},
    {"cbCentral",             &C::cbCentral},
    {"cbRightSide",           &C::cbRightSide},
    {"cbWingBack",            &C::cbWingBack},
    {"cbFreeRole",            &C::cbFreeRole},
    {"cbLeavingOnBosman",     &C::cbLeavingOnBosman},
    {"cbNonPromotion",        &C::cbNonPromotion},
    {"cbNonPromotionActive",  &C::cbNonPromotionActive},
    {"cbRelegation",          &C::cbRelegation},
    {"cbRelegationActive",    &C::cbRelegationActive},
    {"cbMinimumFee",          &C::cbMinimumFee},
};

// The nation, based and division lists are left out because their fields are RecordChoiceField.
// Code that goes through this table handles only the four lists whose items are fixed.
inline constexpr ComboControl ComboControls[] = {
    {"cmbContract",       &C::cmbContract},
    {"cmbTransferStatus", &C::cmbTransferStatus},
    {"cmbSquadStatus",    &C::cmbSquadStatus},
    {"cmbContractType",   &C::cmbContractType},
};
// clang-format on

// In the order the filter applies them; Free Kicks stands out of alphabetical order.
// clang-format off
inline constexpr std::array<AttributeCriterion, AttributeCriterionCount> AttributeCriteria{{
    {"Acceleration",      playingData, attributeByte(A::Acceleration),     &C::speMinAcceleration,     &C::speMaxAcceleration},
    {"Adaptability",      personData,  byte(P::Adaptability),              &C::speMinAdaptability,     &C::speMaxAdaptability},
    {"Aerial Ability",    playingData, attributeByte(A::AerialAbility),    &C::speMinAerialAbility,    &C::speMaxAerialAbility},
    {"Aggression",        playingData, attributeByte(A::Aggression),       &C::speMinAggression,       &C::speMaxAggression},
    {"Agility",           playingData, attributeByte(A::Agility),          &C::speMinAgility,          &C::speMaxAgility},
    {"Ambition",          personData,  byte(P::Ambition),                  &C::speMinAmbition,         &C::speMaxAmbition},
    {"Anticipation",      playingData, attributeByte(A::Anticipation),     &C::speMinAnticipation,     &C::speMaxAnticipation},
    {"Balance",           playingData, attributeByte(A::Balance),          &C::speMinBalance,          &C::speMaxBalance},
    {"Bravery",           playingData, attributeByte(A::Bravery),          &C::speMinBravery,          &C::speMaxBravery},
    {"Command Of Area",   playingData, attributeByte(A::CommandOfArea),    &C::speMinCommandOfArea,    &C::speMaxCommandOfArea},
    {"Communication",     playingData, attributeByte(A::Communication),    &C::speMinCommunication,    &C::speMaxCommunication},
    {"Composure",         playingData, attributeByte(A::Composure),        &C::speMinComposure,        &C::speMaxComposure},
    {"Concentration",     playingData, attributeByte(A::Concentration),    &C::speMinConcentration,    &C::speMaxConcentration},
    {"Consistency",       playingData, attributeByte(A::Consistency),      &C::speMinConsistency,      &C::speMaxConsistency},
    {"Controversy",       personData,  byte(P::Controversy),               &C::speMinControversy,      &C::speMaxControversy},
    {"Corners",           playingData, attributeByte(A::Corners),          &C::speMinCorners,          &C::speMaxCorners},
    {"Creativity",        playingData, attributeByte(A::Creativity),       &C::speMinCreativity,       &C::speMaxCreativity},
    {"Crossing",          playingData, attributeByte(A::Crossing),         &C::speMinCrossing,         &C::speMaxCrossing},
    {"Decisions",         playingData, attributeByte(A::Decisions),        &C::speMinDecisions,        &C::speMaxDecisions},
    {"Determination",     playingData, attributeByte(A::Determination),    &C::speMinDetermination,    &C::speMaxDetermination},
    {"Dirtiness",         playingData, attributeByte(A::Dirtiness),        &C::speMinDirtiness,        &C::speMaxDirtiness},
    {"Dribbling",         playingData, attributeByte(A::Dribbling),        &C::speMinDribbling,        &C::speMaxDribbling},
    {"Eccentricity",      playingData, attributeByte(A::Eccentricity),     &C::speMinEccentricity,     &C::speMaxEccentricity},
    {"Finishing",         playingData, attributeByte(A::Finishing),        &C::speMinFinishing,        &C::speMaxFinishing},
    {"First Touch",       playingData, attributeByte(A::FirstTouch),       &C::speMinFirstTouch,       &C::speMaxFirstTouch},
    {"Flair",             playingData, attributeByte(A::Flair),            &C::speMinFlair,            &C::speMaxFlair},
    {"Handling",          playingData, attributeByte(A::Handling),         &C::speMinHandling,         &C::speMaxHandling},
    {"Heading",           playingData, attributeByte(A::Heading),          &C::speMinHeading,          &C::speMaxHeading},
    {"Important Matches", playingData, attributeByte(A::ImportantMatches), &C::speMinImportantMatches, &C::speMaxImportantMatches},
    {"Influence",         playingData, attributeByte(A::Influence),        &C::speMinInfluence,        &C::speMaxInfluence},
    {"Injury Proneness",  playingData, attributeByte(A::InjuryProneness),  &C::speMinInjuryProneness,  &C::speMaxInjuryProneness},
    {"Jumping",           playingData, attributeByte(A::Jumping),          &C::speMinJumping,          &C::speMaxJumping},
    {"Kicking",           playingData, attributeByte(A::Kicking),          &C::speMinKicking,          &C::speMaxKicking},
    {"Left Foot",         playingData, attributeByte(A::LeftFoot),         &C::speMinLeftFoot,         &C::speMaxLeftFoot},
    {"Long Shots",        playingData, attributeByte(A::LongShots),        &C::speMinLongShots,        &C::speMaxLongShots},
    {"Long Throws",       playingData, attributeByte(A::LongThrows),       &C::speMinLongThrows,       &C::speMaxLongThrows},
    {"Loyality",          personData,  byte(P::Loyality),                  &C::speMinLoyality,         &C::speMaxLoyality},
    {"Marking",           playingData, attributeByte(A::Marking),          &C::speMinMarking,          &C::speMaxMarking},
    {"Natural Fitness",   playingData, attributeByte(A::NaturalFitness),   &C::speMinNaturalFitness,   &C::speMaxNaturalFitness},
    {"Off The Ball",      playingData, attributeByte(A::OffTheBall),       &C::speMinOffTheBall,       &C::speMaxOffTheBall},
    {"One On Ones",       playingData, attributeByte(A::OneOnOnes),        &C::speMinOneOnOnes,        &C::speMaxOneOnOnes},
    {"Pace",              playingData, attributeByte(A::Pace),             &C::speMinPace,             &C::speMaxPace},
    {"Passing",           playingData, attributeByte(A::Passing),          &C::speMinPassing,          &C::speMaxPassing},
    {"Penalties",         playingData, attributeByte(A::Penalties),        &C::speMinPenalties,        &C::speMaxPenalties},
    {"Positioning",       playingData, attributeByte(A::Positioning),      &C::speMinPositioning,      &C::speMaxPositioning},
    {"Pressure",          personData,  byte(P::Pressure),                  &C::speMinPressure,         &C::speMaxPressure},
    {"Professionalism",   personData,  byte(P::Professionalism),           &C::speMinProfessionalism,  &C::speMaxProfessionalism},
    {"Reflexes",          playingData, attributeByte(A::Reflexes),         &C::speMinReflexes,         &C::speMaxReflexes},
    {"Right Foot",        playingData, attributeByte(A::RightFoot),        &C::speMinRightFoot,        &C::speMaxRightFoot},
    {"Rushing Out",       playingData, attributeByte(A::RushingOut),       &C::speMinRushingOut,       &C::speMaxRushingOut},
    {"Free Kicks",        playingData, attributeByte(A::FreeKicks),        &C::speMinFreeKicks,        &C::speMaxFreeKicks},
    {"Sportsmanship",     personData,  byte(P::Sportsmanship),             &C::speMinSportsmanship,    &C::speMaxSportsmanship},
    {"Stamina",           playingData, attributeByte(A::Stamina),          &C::speMinStamina,          &C::speMaxStamina},
    {"Strength",          playingData, attributeByte(A::Strength),         &C::speMinStrength,         &C::speMaxStrength},
    {"Tackling",          playingData, attributeByte(A::Tackling),         &C::speMinTackling,         &C::speMaxTackling},
    {"Teamwork",          playingData, attributeByte(A::Teamwork),         &C::speMinTeamwork,         &C::speMaxTeamwork},
    {"Technique",         playingData, attributeByte(A::Technique),        &C::speMinTechnique,        &C::speMaxTechnique},
    {"Temperament",       personData,  byte(P::Temperament),               &C::speMinTemperament,      &C::speMaxTemperament},
    {"Tendency To Punch", playingData, attributeByte(A::TendencyToPunch),  &C::speMinTendencyToPunch,  &C::speMaxTendencyToPunch},
    {"Throwing",          playingData, attributeByte(A::Throwing),         &C::speMinThrowing,         &C::speMaxThrowing},
    {"Versatility",       playingData, attributeByte(A::Versatility),      &C::speMinVersatility,      &C::speMaxVersatility},
    {"WorkRate",          playingData, attributeByte(A::WorkRate),         &C::speMinWorkRate,         &C::speMaxWorkRate},
}};
// clang-format on

}  // namespace criteria_tables

using criteria_tables::AttributeCriteria;
using criteria_tables::CheckControls;
using criteria_tables::ComboControls;
using criteria_tables::SpinControls;

// "speMinCommandOfArea" and "speMaxCommandOfArea" for "Command Of Area".
QString minControlName(const AttributeCriterion& criterion);
// Differs from minControlName only in the prefix: "Tendency To Punch" gives
// "speMaxTendencyToPunch". The name is built from the text of the row, not from its member
// pointer, so it is right only while the two agree.
QString maxControlName(const AttributeCriterion& criterion);

}  // namespace varrow
