/*
 * Holds the inputs of a player search as plain fields and describes most of them again in
 * constexpr tables of member pointers, so that code can loop over controls instead of naming each
 * one. A table row belongs to no object: it is applied to a TSearchCriteria to reach the field.
 * SpinControls, CheckControls and ComboControls are keyed by control name, while AttributeCriteria
 * carries display names from which MinControlName and MaxControlName build the control names. The
 * name text and the three record lists are in no table, so code that walks the tables has to
 * handle them separately.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/FMPersonData.h"
#include "model/FMPlayingData.h"
#include "search/ComboBox.h"
#include "search/SpinEdit.h"

namespace varrow {

// Both classes are named here only as template arguments of the record lists.
class TFMNation;
class TFMCompetition;

// The items of the four fixed lists, in the order the window shows them; a criterion reads the
// selected item's position.
enum class TContractItem : int32_t { FreeTransfer, Expired, Expiring, Unprotected };
// TransferListed is 0 and ListedForLoan is 1, the positions of their texts in TransferStatusItems.
// Reordering one side alone still compiles but makes a selection mean the wrong status.
enum class TTransferStatusItem : int32_t { TransferListed, ListedForLoan };
// Trial is 2 because "Trial Contract" is the third text of ContractTypeItems. A new text needs its
// enumerator at the same place, or every later position shifts.
enum class TContractTypeItem : int32_t { PartTime, FullTime, Trial };
QStringList ContractItems();
QStringList TransferStatusItems();
// The squad statuses 0 to 7, in that order.
QStringList SquadStatusItems();
// Like the other three list functions, it is called by a member initialiser of TSearchCriteria, so
// each newly built object comes with its fixed lists filled.
QStringList ContractTypeItems();

// What the player search window holds: one field per control, named as the control. The window edits
// it, the filter reads it when a search runs, and it keeps its values from one search to the next
// until Reset.
struct TSearchCriteria {
    // Every control back to its default; the nation, based and division lists keep their items but
    // have nothing selected.
    void Reset();

    // General
    QString edName;
    // The two ends of a range are separate controls with separate names. Age, caps, goals and the
    // money fields use UnboundedSpin because no scale is given for them here, unlike the ability,
    // reputation and attribute pairs.
    TSpinEdit speMinAge = UnboundedSpin(), speMaxAge = UnboundedSpin();
    // The initialiser supplies no items, in contrast to the fixed lists further down. They have to
    // be put in from outside, which is why Reset carries this box over instead of rebuilding it.
    TRecordComboBox<TFMNation> cmbNation;
    // Every bool of this struct starts false and has a row in CheckControls; a new one needs both.
    bool cbEUNational = false;
    TSpinEdit speMinCaps = UnboundedSpin(), speMaxCaps = UnboundedSpin();
    TSpinEdit speMinIntGoals = UnboundedSpin(), speMaxIntGoals = UnboundedSpin();
    // Also a list of nations, but a box of its own: its items and selection are independent of
    // cmbNation, and Reset moves and clears each of them.
    TRecordComboBox<TFMNation> cmbBased;
    // The only record list over competitions. Reset treats it like the two nation lists, keeping
    // the items and dropping the selection.
    TRecordComboBox<TFMCompetition> cmbDivision;

    // Positions
    bool cbGoalkeeper = false;
    // The position boxes are independent flags rather than one choice, so several can be ticked at
    // the same time.
    bool cbDefender = false;
    bool cbMidfielder = false;
    bool cbAttacker = false;
    bool cbSweeper = false;
    bool cbDefensiveMidfielder = false;
    bool cbAttackingMidfielder = false;
    // The sides are held apart from the roles. Ticking cbDefender and cbLeftSide sets two flags,
    // and this struct stores no combined position for them.
    bool cbLeftSide = false;
    bool cbCentral = false;
    bool cbRightSide = false;
    bool cbWingBack = false;
    bool cbFreeRole = false;

    // Ability
    TSpinEdit speAbilityMin = LowerSpin(200), speAbilityMax = UpperSpin(200);
    // Both ends are built with the same 200. If the scale changes, the two arguments have to
    // change together, or the ends no longer describe one range.
    TSpinEdit spePotentialAbilityMin = LowerSpin(200), spePotentialAbilityMax = UpperSpin(200);
    // The scout rating has its own scale of 100, not the 200 of the two ability pairs above.
    TSpinEdit speScoutRatingMin = LowerSpin(100), speScoutRatingMax = UpperSpin(100);

    // Reputation
    TSpinEdit speHomeReputationMin = LowerSpin(10000), speHomeReputationMax = UpperSpin(10000);
    // All four reputation pairs share the scale of 10000, and each pair is a criterion of its own.
    TSpinEdit speCurrentReputationMin = LowerSpin(10000), speCurrentReputationMax = UpperSpin(10000);
    TSpinEdit speWorldReputationMin = LowerSpin(10000), speWorldReputationMax = UpperSpin(10000);
    TSpinEdit speSquadReputationMin = LowerSpin(10000), speSquadReputationMax = UpperSpin(10000);

    // Contract
    TComboBox cmbContract{ContractItems()};
    bool cbLeavingOnBosman = false;
    // This box and cbNonPromotionActive are two separate flags, as are the two relegation boxes
    // below. Setting one leaves the other as it was, so a reader has to look at both.
    bool cbNonPromotion = false;
    bool cbNonPromotionActive = false;
    bool cbRelegation = false;
    bool cbRelegationActive = false;
    bool cbMinimumFee = false;
    TSpinEdit speMinReleaseFee = UnboundedSpin(), speMaxReleaseFee = UnboundedSpin();
    // The braces build the box from its texts. A selected position of 1 is "Listed For Loan",
    // which is TTransferStatusItem::ListedForLoan; -1 is the position Reset uses for no selection
    // in the record lists.
    TComboBox cmbTransferStatus{TransferStatusItems()};
    // No enumeration goes with this list because the position is itself the squad status: 0 is
    // "Not Yet Set" and 7 is "Not Needed By The Club". The texts must therefore keep their order.
    TComboBox cmbSquadStatus{SquadStatusItems()};
    // Positions follow TContractTypeItem, so "Full Time Contract" is 1.
    TComboBox cmbContractType{ContractTypeItems()};
    TSpinEdit speMinValue = UnboundedSpin(), speMaxValue = UnboundedSpin();
    // Separate from speMinValue and speMaxValue: value and sale value are two criteria, each with
    // its own pair of rows in SpinControls.
    TSpinEdit speMinSaleValue = UnboundedSpin(), speMaxSaleValue = UnboundedSpin();
    TSpinEdit speMinWage = UnboundedSpin(), speMaxWage = UnboundedSpin();

    // Attributes, 0 to 20 each
    TSpinEdit speMinAcceleration = LowerSpin(20), speMaxAcceleration = UpperSpin(20);
    // Adding an attribute takes three steps: declare its pair here, add a row to AttributeCriteria
    // and raise AttributeCriterionCount. The field names must be speMin and speMax followed by the
    // row's name without spaces, because the control names are built from that text and not from
    // the field.
    TSpinEdit speMinAdaptability = LowerSpin(20), speMaxAdaptability = UpperSpin(20);
    TSpinEdit speMinAerialAbility = LowerSpin(20), speMaxAerialAbility = UpperSpin(20);
    TSpinEdit speMinAggression = LowerSpin(20), speMaxAggression = UpperSpin(20);
    TSpinEdit speMinAgility = LowerSpin(20), speMaxAgility = UpperSpin(20);
    // One of the eight attributes whose row reads the person data; the others are Adaptability,
    // Controversy, Loyality, Pressure, Professionalism, Sportsmanship and Temperament. The
    // remaining 54 read the playing data.
    TSpinEdit speMinAmbition = LowerSpin(20), speMaxAmbition = UpperSpin(20);
    TSpinEdit speMinAnticipation = LowerSpin(20), speMaxAnticipation = UpperSpin(20);
    TSpinEdit speMinBalance = LowerSpin(20), speMaxBalance = UpperSpin(20);
    TSpinEdit speMinBravery = LowerSpin(20), speMaxBravery = UpperSpin(20);
    TSpinEdit speMinCommandOfArea = LowerSpin(20), speMaxCommandOfArea = UpperSpin(20);
    TSpinEdit speMinCommunication = LowerSpin(20), speMaxCommunication = UpperSpin(20);
    TSpinEdit speMinComposure = LowerSpin(20), speMaxComposure = UpperSpin(20);
    TSpinEdit speMinConcentration = LowerSpin(20), speMaxConcentration = UpperSpin(20);
    TSpinEdit speMinConsistency = LowerSpin(20), speMaxConsistency = UpperSpin(20);
    TSpinEdit speMinControversy = LowerSpin(20), speMaxControversy = UpperSpin(20);
    TSpinEdit speMinCorners = LowerSpin(20), speMaxCorners = UpperSpin(20);
    TSpinEdit speMinCreativity = LowerSpin(20), speMaxCreativity = UpperSpin(20);
    TSpinEdit speMinCrossing = LowerSpin(20), speMaxCrossing = UpperSpin(20);
    TSpinEdit speMinDecisions = LowerSpin(20), speMaxDecisions = UpperSpin(20);
    // Its row reads the playing data, although attributes such as Ambition and Professionalism
    // come from the person data. The source cannot be told from the kind of attribute, so take it
    // from the table.
    TSpinEdit speMinDetermination = LowerSpin(20), speMaxDetermination = UpperSpin(20);
    TSpinEdit speMinDirtiness = LowerSpin(20), speMaxDirtiness = UpperSpin(20);
    TSpinEdit speMinDribbling = LowerSpin(20), speMaxDribbling = UpperSpin(20);
    TSpinEdit speMinEccentricity = LowerSpin(20), speMaxEccentricity = UpperSpin(20);
    TSpinEdit speMinFinishing = LowerSpin(20), speMaxFinishing = UpperSpin(20);
    TSpinEdit speMinFirstTouch = LowerSpin(20), speMaxFirstTouch = UpperSpin(20);
    TSpinEdit speMinFlair = LowerSpin(20), speMaxFlair = UpperSpin(20);
    TSpinEdit speMinHandling = LowerSpin(20), speMaxHandling = UpperSpin(20);
    TSpinEdit speMinHeading = LowerSpin(20), speMaxHeading = UpperSpin(20);
    TSpinEdit speMinImportantMatches = LowerSpin(20), speMaxImportantMatches = UpperSpin(20);
    TSpinEdit speMinInfluence = LowerSpin(20), speMaxInfluence = UpperSpin(20);
    TSpinEdit speMinInjuryProneness = LowerSpin(20), speMaxInjuryProneness = UpperSpin(20);
    TSpinEdit speMinJumping = LowerSpin(20), speMaxJumping = UpperSpin(20);
    TSpinEdit speMinKicking = LowerSpin(20), speMaxKicking = UpperSpin(20);
    TSpinEdit speMinLeftFoot = LowerSpin(20), speMaxLeftFoot = UpperSpin(20);
    TSpinEdit speMinLongShots = LowerSpin(20), speMaxLongShots = UpperSpin(20);
    TSpinEdit speMinLongThrows = LowerSpin(20), speMaxLongThrows = UpperSpin(20);
    // The spelling is the same in the fields, in the row's name and in the TFMPersonAttribute
    // enumerator. The built name "speMinLoyality" comes from the row's text, so respelling only
    // one of them would break the match with the field.
    TSpinEdit speMinLoyality = LowerSpin(20), speMaxLoyality = UpperSpin(20);
    TSpinEdit speMinMarking = LowerSpin(20), speMaxMarking = UpperSpin(20);
    TSpinEdit speMinNaturalFitness = LowerSpin(20), speMaxNaturalFitness = UpperSpin(20);
    TSpinEdit speMinOffTheBall = LowerSpin(20), speMaxOffTheBall = UpperSpin(20);
    TSpinEdit speMinOneOnOnes = LowerSpin(20), speMaxOneOnOnes = UpperSpin(20);
    TSpinEdit speMinPace = LowerSpin(20), speMaxPace = UpperSpin(20);
    TSpinEdit speMinPassing = LowerSpin(20), speMaxPassing = UpperSpin(20);
    TSpinEdit speMinPenalties = LowerSpin(20), speMaxPenalties = UpperSpin(20);
    TSpinEdit speMinPositioning = LowerSpin(20), speMaxPositioning = UpperSpin(20);
    TSpinEdit speMinPressure = LowerSpin(20), speMaxPressure = UpperSpin(20);
    TSpinEdit speMinProfessionalism = LowerSpin(20), speMaxProfessionalism = UpperSpin(20);
    TSpinEdit speMinReflexes = LowerSpin(20), speMaxReflexes = UpperSpin(20);
    TSpinEdit speMinRightFoot = LowerSpin(20), speMaxRightFoot = UpperSpin(20);
    TSpinEdit speMinRushingOut = LowerSpin(20), speMaxRushingOut = UpperSpin(20);
    // Stands between Rushing Out and Sportsmanship here as well, so the fields run in the same
    // order as the rows of AttributeCriteria.
    TSpinEdit speMinFreeKicks = LowerSpin(20), speMaxFreeKicks = UpperSpin(20);
    TSpinEdit speMinSportsmanship = LowerSpin(20), speMaxSportsmanship = UpperSpin(20);
    TSpinEdit speMinStamina = LowerSpin(20), speMaxStamina = UpperSpin(20);
    TSpinEdit speMinStrength = LowerSpin(20), speMaxStrength = UpperSpin(20);
    TSpinEdit speMinTackling = LowerSpin(20), speMaxTackling = UpperSpin(20);
    TSpinEdit speMinTeamwork = LowerSpin(20), speMaxTeamwork = UpperSpin(20);
    TSpinEdit speMinTechnique = LowerSpin(20), speMaxTechnique = UpperSpin(20);
    TSpinEdit speMinTemperament = LowerSpin(20), speMaxTemperament = UpperSpin(20);
    TSpinEdit speMinTendencyToPunch = LowerSpin(20), speMaxTendencyToPunch = UpperSpin(20);
    TSpinEdit speMinThrowing = LowerSpin(20), speMaxThrowing = UpperSpin(20);
    TSpinEdit speMinVersatility = LowerSpin(20), speMaxVersatility = UpperSpin(20);
    // The row's name is "WorkRate", already without a space. Removing spaces changes nothing
    // there, and the built name is "speMinWorkRate" as for any other row.
    TSpinEdit speMinWorkRate = LowerSpin(20), speMaxWorkRate = UpperSpin(20);
};

// The controls of each kind by name, for whatever reads or writes them by name. The attribute fields
// are in AttributeCriteria below.
struct TSpinControl {
    // The text must equal the field's identifier. The compiler does not check this, so a misspelt
    // name only shows when a lookup by that name finds nothing.
    const char* Name;
    // A pointer to member says which field, not which object: with a TSearchCriteria named
    // criteria, criteria.*Field is the control. One constant table thus serves every object and
    // stays valid across Reset, which assigns to the fields in place.
    TSpinEdit TSearchCriteria::*Field;
};
// Each kind of control has its own row type because a member pointer carries the type of its
// field; one for a bool cannot refer to a TSpinEdit.
struct TCheckControl {
    const char* Name;
    bool TSearchCriteria::*Field;
};
// Covers only fields declared as TComboBox. A member pointer of this type cannot refer to a
// TRecordComboBox field, so the nation, based and division lists have no rows.
struct TComboControl {
    const char* Name;
    TComboBox TSearchCriteria::*Field;
};

// Where an attribute criterion reads its value: the person data or the playing data.
enum class TAttributeSource : uint8_t { PersonData, PlayingData };

// An attribute criterion: its name as the window labels it and the status text shows it, the byte
// of the record it reads, and its pair of fields (speMin and speMax followed by the name without
// spaces).
struct TAttributeCriterion {
    // Serves both as the displayed label and as the origin of the control names, so changing its
    // words also changes the names built from it. Changing only the spaces does not.
    const char* Name;
    // Byte has a meaning only together with this value. Both enumerations end up as a plain
    // uint8_t, so a row with the wrong source compiles and reads an unrelated byte of the other
    // record.
    TAttributeSource Source;
    // Filled through AttributeByte for playing data and through Byte for person data, never as a
    // bare number, so a row follows its enumerator if that is renumbered.
    uint8_t Byte;
    // Min and Max have the same type, so swapped pointers, or one left over from a copied row,
    // compile without complaint. Check that both name the row's own attribute.
    TSpinEdit TSearchCriteria::*Min;
    TSpinEdit TSearchCriteria::*Max;
};

// Must equal the number of rows in AttributeCriteria. Too small a count does not compile, but too
// large a count does: the surplus elements are filled with a null name and null member pointers,
// which a loop over the array would then use.
constexpr int AttributeCriterionCount = 62;

namespace criteria_tables {

using C = TSearchCriteria;
using A = TFMAttribute;
using P = TFMPersonAttribute;
// Shortens the rows below. These constants and the one-letter aliases stay inside criteria_tables,
// and the using declarations at the end bring only the four tables into varrow. The tables have to
// follow TSearchCriteria, since naming its members needs the complete type.
constexpr TAttributeSource PersonData = TAttributeSource::PersonData;
constexpr TAttributeSource PlayingData = TAttributeSource::PlayingData;

// Accepts only TFMPersonAttribute, so passing a playing attribute by mistake fails to compile.
constexpr uint8_t Byte(TFMPersonAttribute attribute) {
    // The cast keeps the low eight bits, so an enumerator has to lie in 0 to 255; 256 would become
    // 0.
    return static_cast<uint8_t>(attribute);
}

// clang-format off
inline constexpr TSpinControl SpinControls[] = {
    {"speMinAge",               &C::speMinAge},
    {"speMaxAge",               &C::speMaxAge},
    {"speMinCaps",              &C::speMinCaps},
    {"speMaxCaps",              &C::speMaxCaps},
    {"speMinIntGoals",          &C::speMinIntGoals},
    {"speMaxIntGoals",          &C::speMaxIntGoals},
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

// The array takes its size from its rows, so no count needs updating here. The price is that a
// forgotten row goes unnoticed: the field still works by member access but cannot be reached by
// name.
inline constexpr TCheckControl CheckControls[] = {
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

// Holds the four boxes whose texts are fixed. Their selection can be handled as a bare position,
// whereas a record list depends on the items it was given.
inline constexpr TComboControl ComboControls[] = {
    {"cmbContract",       &C::cmbContract},
    {"cmbTransferStatus", &C::cmbTransferStatus},
    {"cmbSquadStatus",    &C::cmbSquadStatus},
    {"cmbContractType",   &C::cmbContractType},
};
// clang-format on

// In the order the filter applies them; Free Kicks stands out of alphabetical order.
// clang-format off
inline constexpr std::array<TAttributeCriterion, AttributeCriterionCount> AttributeCriteria{{
    {"Acceleration",      PlayingData, AttributeByte(A::Acceleration),     &C::speMinAcceleration,     &C::speMaxAcceleration},
    {"Adaptability",      PersonData,  Byte(P::Adaptability),              &C::speMinAdaptability,     &C::speMaxAdaptability},
    {"Aerial Ability",    PlayingData, AttributeByte(A::AerialAbility),    &C::speMinAerialAbility,    &C::speMaxAerialAbility},
    {"Aggression",        PlayingData, AttributeByte(A::Aggression),       &C::speMinAggression,       &C::speMaxAggression},
    {"Agility",           PlayingData, AttributeByte(A::Agility),          &C::speMinAgility,          &C::speMaxAgility},
    {"Ambition",          PersonData,  Byte(P::Ambition),                  &C::speMinAmbition,         &C::speMaxAmbition},
    {"Anticipation",      PlayingData, AttributeByte(A::Anticipation),     &C::speMinAnticipation,     &C::speMaxAnticipation},
    {"Balance",           PlayingData, AttributeByte(A::Balance),          &C::speMinBalance,          &C::speMaxBalance},
    {"Bravery",           PlayingData, AttributeByte(A::Bravery),          &C::speMinBravery,          &C::speMaxBravery},
    {"Command Of Area",   PlayingData, AttributeByte(A::CommandOfArea),    &C::speMinCommandOfArea,    &C::speMaxCommandOfArea},
    {"Communication",     PlayingData, AttributeByte(A::Communication),    &C::speMinCommunication,    &C::speMaxCommunication},
    {"Composure",         PlayingData, AttributeByte(A::Composure),        &C::speMinComposure,        &C::speMaxComposure},
    {"Concentration",     PlayingData, AttributeByte(A::Concentration),    &C::speMinConcentration,    &C::speMaxConcentration},
    {"Consistency",       PlayingData, AttributeByte(A::Consistency),      &C::speMinConsistency,      &C::speMaxConsistency},
    {"Controversy",       PersonData,  Byte(P::Controversy),               &C::speMinControversy,      &C::speMaxControversy},
    {"Corners",           PlayingData, AttributeByte(A::Corners),          &C::speMinCorners,          &C::speMaxCorners},
    {"Creativity",        PlayingData, AttributeByte(A::Creativity),       &C::speMinCreativity,       &C::speMaxCreativity},
    {"Crossing",          PlayingData, AttributeByte(A::Crossing),         &C::speMinCrossing,         &C::speMaxCrossing},
    {"Decisions",         PlayingData, AttributeByte(A::Decisions),        &C::speMinDecisions,        &C::speMaxDecisions},
    {"Determination",     PlayingData, AttributeByte(A::Determination),    &C::speMinDetermination,    &C::speMaxDetermination},
    {"Dirtiness",         PlayingData, AttributeByte(A::Dirtiness),        &C::speMinDirtiness,        &C::speMaxDirtiness},
    {"Dribbling",         PlayingData, AttributeByte(A::Dribbling),        &C::speMinDribbling,        &C::speMaxDribbling},
    {"Eccentricity",      PlayingData, AttributeByte(A::Eccentricity),     &C::speMinEccentricity,     &C::speMaxEccentricity},
    {"Finishing",         PlayingData, AttributeByte(A::Finishing),        &C::speMinFinishing,        &C::speMaxFinishing},
    {"First Touch",       PlayingData, AttributeByte(A::FirstTouch),       &C::speMinFirstTouch,       &C::speMaxFirstTouch},
    {"Flair",             PlayingData, AttributeByte(A::Flair),            &C::speMinFlair,            &C::speMaxFlair},
    {"Handling",          PlayingData, AttributeByte(A::Handling),         &C::speMinHandling,         &C::speMaxHandling},
    {"Heading",           PlayingData, AttributeByte(A::Heading),          &C::speMinHeading,          &C::speMaxHeading},
    {"Important Matches", PlayingData, AttributeByte(A::ImportantMatches), &C::speMinImportantMatches, &C::speMaxImportantMatches},
    {"Influence",         PlayingData, AttributeByte(A::Influence),        &C::speMinInfluence,        &C::speMaxInfluence},
    {"Injury Proneness",  PlayingData, AttributeByte(A::InjuryProneness),  &C::speMinInjuryProneness,  &C::speMaxInjuryProneness},
    {"Jumping",           PlayingData, AttributeByte(A::Jumping),          &C::speMinJumping,          &C::speMaxJumping},
    {"Kicking",           PlayingData, AttributeByte(A::Kicking),          &C::speMinKicking,          &C::speMaxKicking},
    {"Left Foot",         PlayingData, AttributeByte(A::LeftFoot),         &C::speMinLeftFoot,         &C::speMaxLeftFoot},
    {"Long Shots",        PlayingData, AttributeByte(A::LongShots),        &C::speMinLongShots,        &C::speMaxLongShots},
    {"Long Throws",       PlayingData, AttributeByte(A::LongThrows),       &C::speMinLongThrows,       &C::speMaxLongThrows},
    {"Loyality",          PersonData,  Byte(P::Loyality),                  &C::speMinLoyality,         &C::speMaxLoyality},
    {"Marking",           PlayingData, AttributeByte(A::Marking),          &C::speMinMarking,          &C::speMaxMarking},
    {"Natural Fitness",   PlayingData, AttributeByte(A::NaturalFitness),   &C::speMinNaturalFitness,   &C::speMaxNaturalFitness},
    {"Off The Ball",      PlayingData, AttributeByte(A::OffTheBall),       &C::speMinOffTheBall,       &C::speMaxOffTheBall},
    {"One On Ones",       PlayingData, AttributeByte(A::OneOnOnes),        &C::speMinOneOnOnes,        &C::speMaxOneOnOnes},
    {"Pace",              PlayingData, AttributeByte(A::Pace),             &C::speMinPace,             &C::speMaxPace},
    {"Passing",           PlayingData, AttributeByte(A::Passing),          &C::speMinPassing,          &C::speMaxPassing},
    {"Penalties",         PlayingData, AttributeByte(A::Penalties),        &C::speMinPenalties,        &C::speMaxPenalties},
    {"Positioning",       PlayingData, AttributeByte(A::Positioning),      &C::speMinPositioning,      &C::speMaxPositioning},
    {"Pressure",          PersonData,  Byte(P::Pressure),                  &C::speMinPressure,         &C::speMaxPressure},
    {"Professionalism",   PersonData,  Byte(P::Professionalism),           &C::speMinProfessionalism,  &C::speMaxProfessionalism},
    {"Reflexes",          PlayingData, AttributeByte(A::Reflexes),         &C::speMinReflexes,         &C::speMaxReflexes},
    {"Right Foot",        PlayingData, AttributeByte(A::RightFoot),        &C::speMinRightFoot,        &C::speMaxRightFoot},
    {"Rushing Out",       PlayingData, AttributeByte(A::RushingOut),       &C::speMinRushingOut,       &C::speMaxRushingOut},
    {"Free Kicks",        PlayingData, AttributeByte(A::FreeKicks),        &C::speMinFreeKicks,        &C::speMaxFreeKicks},
    {"Sportsmanship",     PersonData,  Byte(P::Sportsmanship),             &C::speMinSportsmanship,    &C::speMaxSportsmanship},
    {"Stamina",           PlayingData, AttributeByte(A::Stamina),          &C::speMinStamina,          &C::speMaxStamina},
    {"Strength",          PlayingData, AttributeByte(A::Strength),         &C::speMinStrength,         &C::speMaxStrength},
    {"Tackling",          PlayingData, AttributeByte(A::Tackling),         &C::speMinTackling,         &C::speMaxTackling},
    {"Teamwork",          PlayingData, AttributeByte(A::Teamwork),         &C::speMinTeamwork,         &C::speMaxTeamwork},
    {"Technique",         PlayingData, AttributeByte(A::Technique),        &C::speMinTechnique,        &C::speMaxTechnique},
    {"Temperament",       PersonData,  Byte(P::Temperament),               &C::speMinTemperament,      &C::speMaxTemperament},
    {"Tendency To Punch", PlayingData, AttributeByte(A::TendencyToPunch),  &C::speMinTendencyToPunch,  &C::speMaxTendencyToPunch},
    {"Throwing",          PlayingData, AttributeByte(A::Throwing),         &C::speMinThrowing,         &C::speMaxThrowing},
    {"Versatility",       PlayingData, AttributeByte(A::Versatility),      &C::speMinVersatility,      &C::speMaxVersatility},
    {"WorkRate",          PlayingData, AttributeByte(A::WorkRate),         &C::speMinWorkRate,         &C::speMaxWorkRate},
}};
// clang-format on

}  // namespace criteria_tables

using criteria_tables::AttributeCriteria;
using criteria_tables::CheckControls;
using criteria_tables::ComboControls;
using criteria_tables::SpinControls;

// "speMinCommandOfArea" and "speMaxCommandOfArea" for "Command Of Area".
QString MinControlName(const TAttributeCriterion& criterion);
// The result equals the identifier of the field that Max points to, as long as the row keeps the
// naming rule. Attribute controls have no rows in SpinControls, so finding a spin control by name
// means searching that table and then comparing with these built names.
QString MaxControlName(const TAttributeCriterion& criterion);

}  // namespace varrow
