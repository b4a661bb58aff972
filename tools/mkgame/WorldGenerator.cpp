/*
 * Generates a complete saved game from a few options, together with a summary of what it holds.
 * GenerateWorld checks the options, seeds one Random, has PlanWorld decide who and what exists,
 * and gives the plan and the same Random to RecordWriter, which encodes the tables. Those bytes
 * are wrapped into a database and then into the save-game container. Since planning and encoding
 * share one random sequence, adding, removing or moving a draw changes what follows it for the
 * same seed. Records refer to each other by row index, so each table must keep the order of its
 * vector in the plan.
 */
#include "WorldGenerator.h"

#include <QDate>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ByteWriter.h"
#include "ContractRecords.h"
#include "GameDatabaseWriter.h"
#include "HumanManagerRecords.h"
#include "NameRecords.h"
#include "PersonDataRecords.h"
#include "PersonRecords.h"
#include "Random.h"
#include "SaveGameWriter.h"
#include "WorldPlan.h"
#include "WorldRecords.h"

namespace mkgame {

namespace {

using fmwriter::ByteWriter;

// Stored where there is nothing to date: a person without another team, or one with neither club
// nor team to have joined.
constexpr fmwriter::StoredDate NoDate{1, 1900};

// Unique ids of each table start at their own base, so an id found in the wrong table finds nothing.
constexpr int32_t ClubIds = 100000;
// A table must stay smaller than the gap to the next base or ids overlap: 100000 rows here, 3
// million for people.
constexpr int32_t CompetitionIds = 200000;
constexpr int32_t NationIds = 300000;
constexpr int32_t NameIds = 400000;  // first, second and common names one after another
constexpr int32_t TeamIds = 1000000;
constexpr int32_t PersonIds = 3000000;
constexpr int32_t PersonDataIds = 6000000;
constexpr int32_t PlayingDataIds = 9000000;
constexpr int32_t NonPlayingDataIds = 12000000;

// Playing-data bytes: 0 to 24 position ratings, 25 to 78 attributes.
constexpr int RatingCount = 25;
constexpr int FirstAttribute = 25;
// Both attribute bounds are inclusive, so loops over them must run with <=.
constexpr int LastAttribute = 78;
constexpr int Penalties = 33;
constexpr int LeftFoot = 49;
constexpr int RightFoot = 50;

// Attributes the game stores relative to the player's ability; the others are stored on the 1 to 20
// scale. Penalties is relative only before version 235.
bool StoredRelative(int byte, int16_t version) {
    // This test has to come first: 33 lies within the range below, which would make Penalties
    // relative in every version. Version 234 gives true, 235 gives false.
    if (byte == Penalties) return version < 235;
    return (byte >= 25 && byte <= 48) || byte == 77 || byte == 78;
}

// Both role groups lie wholly among the relative bytes, which is why PlayingData asks about them
// only in its relative branch.
bool GoalkeepingAttribute(int byte) {
    return byte >= 36 && byte <= 41;
}
bool OutfieldAttribute(int byte) {
    // Penalties is left out, so a goalkeeper is not marked down for it.
    return (byte >= 25 && byte <= 35 && byte != Penalties);
}

// clang-format off
// Transfer status flags: most players are not on any list.
constexpr WeightedValue TransferStatuses[] = {
    {0,      840},
    {1,       50},  // listed by club
    {2,       30},  // listed for loan
    {8,       20},  // listed by request
    {16,      30},  // unavailable
    {64,      10},  // unavailable for loan
    {1 | 64,   8},
    {2 | 16,   4},
    {4,        4},
    {32,       4},
};

// Release clause types: minimum fee, relegation, non-promotion (plain and active) and a few others
// that only the game reads.
constexpr WeightedValue ClauseTypes[] = {
    {0,  60},
    {1,  12},
    {9,   8},
    {2,   8},
    {10,  6},
    {3,   1},
    {4,   1},
    {7,   1},
    {12,  1},
    {15,  1},
};

// Fee of each clause type in per cent of the player's value.
constexpr struct ClauseFee {
    // Matches a value of ClauseTypes. Types with no row here get the default range set in
    // FillContracts.
    int type;
    int lowPercent;
    int highPercent;
} ClauseFees[] = {
    {0,  150, 400},
    {1,   40,  90},
    {9,   40,  90},
    {2,   60, 120},
    {10,  60, 120},
};

// Rounds to the nearest multiple of step, halves upwards for even steps: 6333 with step 25 gives
// 6325. Callers multiply in 64 bits, and the clamp brings the result into the range of a stored
// 32-bit amount; a negative value becomes 0.
int32_t RoundTo(int64_t value, int64_t step) {
    const int64_t rounded = (value + step / 2) / step * step;
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, 0, INT32_MAX));
}

// Writes the records of a planned world, filling in what the plan leaves open (attributes, contracts,
// dates, the bytes the reader skips) from the same random sequence.
class RecordWriter {
public:
    // The writer keeps references to plan and random and copies neither, so both must outlive it.
    RecordWriter(const WorldPlan& plan, int16_t version, Random& random)
        : FPlan(plan), FVersion(version), FRandom(random), FGameDay(plan.gameDay) {}

    // The entry point. Each call draws afresh from FRandom, so a second call would give different
    // tables for the same plan.
    fmwriter::GameTables Tables();

private:
    QByteArray NationTable();
    QByteArray ClubTable();
    QByteArray CompetitionTable();
    QByteArray TeamTable();
    QByteArray NameTable(const std::vector<QString>& names, int32_t idBase);
    void WritePeopleTables(fmwriter::GameTables& tables);
    fmwriter::PersonRecord Person(int32_t index, int32_t personData, int32_t playingData,
                                  int32_t nonPlayingData);
    void FillContracts(fmwriter::PersonRecord& record, const PersonPlan& plan, int32_t value);
    fmwriter::ContractRecord Contract(uint8_t contractType, const PersonPlan& plan, int32_t employer,
                                      int32_t wage);
    fmwriter::PlayerPartRecord PlayerPart(const PersonPlan& plan, int32_t playingData, int32_t value);
    fmwriter::StaffPartRecord StaffPart(const PersonPlan& plan, int32_t nonPlayingData);
    fmwriter::PlayingDataRecord PlayingData(const PersonPlan& plan, int32_t index);
    fmwriter::HumanManagerPrefixRecord SavedFilters(const QString& managerName);
    fmwriter::TransferInfoBlock TransferInfos();
    // Draws nothing, so it can be called again for the same person without disturbing the random
    // sequence.
    int32_t Value(const PersonPlan& plan) const;
    fmwriter::StoredDate PastDate(int32_t yearsBackLow, int32_t yearsBackHigh);

    const WorldPlan& FPlan;
    // Decides the record layout in the Write functions and also how Penalties is stored in
    // PlayingData.
    const int16_t FVersion;
    Random& FRandom;
    const uint16_t FGameDay;
    // These references are bound through FPlan, and members are initialised in order of
    // declaration, so FPlan must stay above them.
    const std::vector<NationPlan>& FNations = FPlan.nations;
    const std::vector<CompetitionPlan>& FCompetitions = FPlan.competitions;
    const std::vector<ClubPlan>& FClubs = FPlan.clubs;
    const std::vector<TeamPlan>& FTeams = FPlan.teams;
    const std::vector<PersonPlan>& FPeople = FPlan.people;
    const std::vector<QString>& FFirstNames = FPlan.firstNames;
    const std::vector<QString>& FSecondNames = FPlan.secondNames;
    const std::vector<QString>& FCommonNames = FPlan.commonNames;
};

fmwriter::TransferInfoBlock RecordWriter::TransferInfos() {
    static constexpr uint8_t Types[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    fmwriter::TransferInfoBlock block;
    // Emptied first, so that the drawn count is the exact number of entries whatever a new block
    // starts with.
    block.entries.clear();
    const int32_t count = FRandom.Between(0, 4);
    for (int32_t i = 0; i < count; ++i) {
        fmwriter::TransferInfoEntry entry;
        entry.type = FRandom.Pick(Types);
        entry.flag = static_cast<uint8_t>(FRandom.Below(2));
        entry.arrayCount = static_cast<uint8_t>(FRandom.Below(4));
        block.entries.push_back(entry);
    }
    return block;
}

QByteArray RecordWriter::NationTable() {
    ByteWriter out;
    // Tables share one framing: a 32-bit record count, then for each record a type byte followed
    // by its body. The count must match the number of records written after it.
    out.S32(static_cast<int32_t>(FNations.size()));
    for (int32_t n = 0; n < static_cast<int32_t>(FNations.size()); ++n) {
        const NationPlan& plan = FNations[static_cast<size_t>(n)];
        fmwriter::NationRecord r;
        r.transferInfos = TransferInfos();
        // Either list may stay empty. The entries of a list are all filled alike, since only their
        // number is random.
        r.names.resize(FRandom.Below(3));
        r.secondNames.resize(FRandom.Below(2));
        for (fmwriter::NationNameEntry& e : r.names)
            e = {plan.name, plan.name.left(3).toUpper(), plan.name + 'n'};
        for (fmwriter::NationNameEntry& e : r.secondNames) e = {plan.name, QString(), plan.name.toUpper()};
        r.groupMembership = plan.groupMembership;
        r.owner.altName = plan.name.left(3).toUpper();
        r.owner.name = plan.name;
        r.owner.teams = {plan.seniorTeam, plan.under21Team};
        // The row id is the position in the table, which other records use to refer to this one;
        // the unique id is the same position moved to the table's own base.
        r.owner.rowId = n;
        r.owner.uniqueId = NationIds + n;
        out.U8(r.recordType);
        fmwriter::WriteNation(out, r, FVersion);
    }
    return out.Data();
}

QByteArray RecordWriter::ClubTable() {
    ByteWriter out;
    // A size estimate per record, multiplied in 64 bits so that a large table cannot overflow the
    // product.
    out.Reserve(int64_t{600} * static_cast<int64_t>(FClubs.size()));
    out.S32(static_cast<int32_t>(FClubs.size()));
    for (int32_t c = 0; c < static_cast<int32_t>(FClubs.size()); ++c) {
        const ClubPlan& plan = FClubs[static_cast<size_t>(c)];
        fmwriter::ClubRecord r;
        r.recordType = plan.recordType;
        r.nation = plan.nation;
        r.extraName1 = plan.shortName;
        r.extraName2 = plan.name;
        r.linkedPerson = plan.manager;
        r.personListA = plan.staff;
        r.personListB = plan.favourites;
        // The second draw happens only when the first fails, so the shares are 70 per cent for 1,
        // 25.5 for 0 and 4.5 for 2.
        r.selector = static_cast<uint8_t>(FRandom.Percent(70) ? 1 : FRandom.Percent(85) ? 0 : 2);
        r.x = FRandom.Percent(60) ? FRandom.Between(1, 100000) : 0;
        r.transferInfos = TransferInfos();
        r.flag = static_cast<uint8_t>(FRandom.Below(2));
        r.owner.altName = plan.shortName;
        r.owner.name = plan.name;
        // Teams the club lacks are left out, so the list holds valid rows only, always in the
        // order first, reserve, youth.
        for (int32_t team : {plan.firstTeam, plan.reserveTeam, plan.youthTeam})
            if (team != NoRecord) r.owner.teams.push_back(team);
        r.owner.rowId = c;
        r.owner.uniqueId = ClubIds + c;
        out.U8(r.recordType);
        fmwriter::WriteClub(out, r, FVersion);
    }
    return out.Data();
}

QByteArray RecordWriter::CompetitionTable() {
    ByteWriter out;
    out.S32(static_cast<int32_t>(FCompetitions.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(FCompetitions.size()); ++i) {
        const CompetitionPlan& plan = FCompetitions[static_cast<size_t>(i)];
        fmwriter::CompetitionRecord r;
        r.competitionType = plan.type;
        r.name = plan.name;
        r.choiceName = plan.choiceName;
        r.nation = plan.nation;
        r.rowId = i;
        r.uniqueId = CompetitionIds + i;
        out.U8(r.recordType);
        fmwriter::WriteCompetition(out, r, FVersion);
    }
    return out.Data();
}

QByteArray RecordWriter::TeamTable() {
    ByteWriter out;
    // The second term grows with the number of people because the member lists do.
    out.Reserve(int64_t{400} * static_cast<int64_t>(FTeams.size()) +
                int64_t{4} * static_cast<int64_t>(FPeople.size()));
    out.S32(static_cast<int32_t>(FTeams.size()));
    for (int32_t t = 0; t < static_cast<int32_t>(FTeams.size()); ++t) {
        const TeamPlan& plan = FTeams[static_cast<size_t>(t)];
        // The container type says which table owner points into: 0 means a club row, anything else
        // a nation row. Testing it before indexing keeps a nation's row from being looked up among
        // the clubs.
        const QString& ownerName = plan.containerType == 0 ? FClubs[static_cast<size_t>(plan.owner)].name
                                                           : FNations[static_cast<size_t>(plan.owner)].name;
        fmwriter::TeamRecord r;
        r.recordType = plan.recordType;
        r.reputation = plan.reputation;
        r.competition = plan.competition;
        r.linkedPerson = plan.linkedPerson;
        r.personListA = plan.staff;
        r.members = plan.members;
        r.personListB = plan.leaders;
        r.base.teamType = plan.teamType;
        r.base.teamContainerType = plan.containerType;
        r.base.owner = plan.owner;
        r.base.skippedString1 = ownerName;
        r.base.skippedString2 = ownerName.left(3).toUpper();
        r.base.rowId = t;
        r.base.uniqueId = TeamIds + t;
        out.U8(r.recordType);
        fmwriter::WriteTeam(out, r, FVersion);
    }
    return out.Data();
}

// Serves all three name tables. Rows start at 0 in each, while idBase keeps the unique ids apart.
QByteArray RecordWriter::NameTable(const std::vector<QString>& names, int32_t idBase) {
    ByteWriter out;
    out.Reserve(int64_t{30} * static_cast<int64_t>(names.size()) + 4);
    out.S32(static_cast<int32_t>(names.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
        fmwriter::NameRecord r;
        r.name = names[static_cast<size_t>(i)];
        r.rowId = i;
        r.uniqueId = idBase + i;
        out.U8(r.recordType);
        fmwriter::WriteName(out, r, FVersion);
    }
    return out.Data();
}

int32_t RecordWriter::Value(const PersonPlan& p) const {
    // Grows with the cube of ability: 100 gives 3000000. The first factor is 64 bits wide, which
    // makes the whole product so.
    int64_t value = int64_t{p.ability} * p.ability * p.ability * 3;
    // Youth is paid for by the room left to grow: ability 100 and potential 140 raise 3000000 to
    // 4200000.
    if (p.age <= 23) value = value * (100 + p.potential - p.ability) / 100;
    // Each year after 30 takes off 12 per cent: at 33 the factor is 64, so 3000000 becomes
    // 1920000. From 38 on the factor stays at 10, where the formula would otherwise drop to 4 and
    // then below zero.
    if (p.age >= 31) value = value * std::max(10, 100 - (p.age - 30) * 12) / 100;
    // The step follows the value after the age adjustment: 1920000 is rounded to 1900000 in steps
    // of 50000. No player is worth less than 1000.
    return std::max(1000, RoundTo(value, value >= 1000000 ? 50000 : 1000));
}

// Days count from 0 for 1 January. In the game year the draw stops at the game day, so the date
// never lies in the future; earlier years use 0 to 364, which exists in every year.
fmwriter::StoredDate RecordWriter::PastDate(int32_t yearsBackLow, int32_t yearsBackHigh) {
    const int32_t yearsBack = FRandom.Between(yearsBackLow, yearsBackHigh);
    const int32_t day = yearsBack == 0 ? FRandom.Between(0, FGameDay) : FRandom.Between(0, 364);
    return {static_cast<uint16_t>(day), static_cast<uint16_t>(GameYear - yearsBack)};
}

// Fills what all contracts have in common. Callers then overwrite the fields that differ for their
// kind, so the draws made here happen even where the result is replaced.
fmwriter::ContractRecord RecordWriter::Contract(uint8_t contractType, const PersonPlan& p, int32_t employer,
                                                int32_t wage) {
    fmwriter::ContractRecord c;
    c.contractType = contractType;
    c.employer = employer;
    c.wage = wage;
    // Days 150 to 190 run from 31 May to 10 July in a common year. The year is at least the next
    // one, so the contract is still running on the game day.
    c.expiryDay = static_cast<uint16_t>(FRandom.Between(150, 190));
    c.expiryYear = static_cast<uint16_t>(GameYear + FRandom.Between(1, 5));
    for (uint8_t& b : c.storedBytes) b = static_cast<uint8_t>(FRandom.Below(256));
    // The start cannot reach back before about 17: someone of 20 gets at most 3 years, someone of
    // 17 or less a date in the game year, and nobody more than 6.
    const fmwriter::StoredDate since = PastDate(0, std::clamp(p.age - 17, 0, 6));
    c.otherDay = since.day;
    c.otherYear = since.year;
    c.happiness = static_cast<uint8_t>(FRandom.Between(0, 10));
    // The weights add up to 1000, so 840 means that 84 per cent have no status.
    c.transferStatus = static_cast<uint8_t>(PickWeighted(FRandom, TransferStatuses));
    c.squadNumber = static_cast<int8_t>(FRandom.Between(1, 45));
    return c;
}

// Adds the current contracts in the order loan, club or nation, trial, and puts an earlier one
// into the separate second list. Each depends on its own field of the plan, so a person can have
// several or none. value is 0 for people who are not players.
void RecordWriter::FillContracts(fmwriter::PersonRecord& record, const PersonPlan& p, int32_t value) {
    const bool player = KindOf(p.role).player;
    const int32_t employerClub = p.club;
    // Small clubs employ many on part-time contracts.
    const bool smallClub =
        employerClub != NoRecord && FClubs[static_cast<size_t>(employerClub)].reputation < 3500;
    const bool partTime = smallClub && FRandom.Percent(60);
    // A player worth 1900000 earns 6333, rounded to 6325. Staff have no value to go by, so ability
    // counts: 120 gives 14400 / 4 = 3600.
    int32_t wage = player ? RoundTo(value / 300, 25) : RoundTo(int64_t{p.ability} * p.ability / 4, 50);
    if (partTime) wage = std::min(wage, FRandom.Between(50, 400));
    // Comes last and replaces the wage, so for youth players neither value nor the part-time cap
    // matters.
    if (p.squad == Squad::Youth) wage = FRandom.Between(30, 150);

    if (p.loanClub != NoRecord) {
        // The loan comes first, so a scout's "any club contract" differs from the club contract.
        fmwriter::ContractRecord loan = Contract(1, p, p.loanClub, wage / 2);
        // Replaces the drawn year, so every loan ends in the year after the game year.
        loan.expiryYear = GameYear + 1;
        loan.squadStatus = static_cast<int8_t>(FRandom.Between(2, 4));
        loan.perceivedSquadStatus = loan.squadStatus;
        loan.transferStatus = 0;
        record.contracts.push_back(loan);
    }
    if (employerClub != NoRecord || p.employerNation != NoRecord) {
        // The employer is a club row if there is one, otherwise a nation row. The container type
        // set below tells a reader which, so the two must be chosen by the same test.
        fmwriter::ContractRecord full = Contract(
            FRandom.Percent(10) ? 5 : 0, p, employerClub != NoRecord ? employerClub : p.employerNation, wage);
        full.teamContainerType = employerClub != NoRecord ? 0 : 1;
        full.fullTime = partTime ? 0 : 1;
        // Only contracts that end next year can be marked, and a quarter of those are. The
        // percentage is not drawn for the others.
        full.leavingOnBosman = full.expiryYear == GameYear + 1 && FRandom.Percent(25) ? 1 : 0;
        // Squad number and transfer status have no meaning for staff, so the values drawn in
        // Contract are reset.
        if (!player) {
            full.squadStatus = FRandom.Percent(50) ? 0 : -1;
            full.transferStatus = 0;
            full.squadNumber = -1;
        } else {
            // Needs a club: the plan must not give a player an employing nation alone, because
            // employerClub is used as an index here.
            const int32_t clubMean = ClubAbility(FClubs[static_cast<size_t>(employerClub)]);
            const int32_t margin = p.ability - clubMean;
            switch (p.squad) {
                case Squad::First:
                    // Status follows the distance from the club's mean ability. With a mean of
                    // 100, ability 116 gives 1, 110 gives 2, 95 gives 3 and 88 gives 4.
                    full.squadStatus = static_cast<int8_t>(margin > 15    ? 1
                                                           : margin > 0   ? 2
                                                           : margin > -12 ? 3
                                                                          : 4);
                    break;
                case Squad::Reserves:
                    // Promise is tested before age: a reserve of 19 with ability 80 and potential
                    // 120 gets 5, with potential 100 he gets 6, and at 25 he gets 4.
                    full.squadStatus = static_cast<int8_t>(p.potential - p.ability > 30 ? 5
                                                           : p.age <= 21                ? 6
                                                                                        : 4);
                    break;
                default:
                    full.squadStatus = static_cast<int8_t>(p.potential > clubMean ? 5 : 6);
                    break;
            }
            // Placed after the switch so that it can replace any of the statuses chosen there.
            if (FRandom.Percent(4)) full.squadStatus = 7;
            if (p.squad == Squad::Youth && FRandom.Percent(50)) full.squadNumber = -1;
        }
        // The player's own view equals the real status in most cases and is otherwise one step
        // off. The clamp keeps it within -1 to 7, so a 7 moved up stays 7.
        full.perceivedSquadStatus = full.squadStatus;
        if (FRandom.Percent(25))
            full.perceivedSquadStatus =
                static_cast<int8_t>(std::clamp(full.squadStatus + (FRandom.Percent(50) ? 1 : -1), -1, 7));

        // The types are drawn independently, so one contract can hold the same type twice.
        if (player && FRandom.Percent(30)) {
            const int32_t clauses = FRandom.Between(1, 3);
            for (int32_t i = 0; i < clauses; ++i) {
                fmwriter::ClauseRecord clause;
                clause.clauseType = static_cast<int8_t>(PickWeighted(FRandom, ClauseTypes));
                // The range for clause types that have no row in ClauseFees, so that these get a
                // fee too.
                int32_t low = 10, high = 30;
                for (const ClauseFee& fee : ClauseFees)
                    if (fee.type == clause.clauseType) low = fee.lowPercent, high = fee.highPercent;
                // The floor of 10000 keeps cheap players from losing their fee to rounding: 60 per
                // cent of 1000 is 600 and would round to 0, while 60 per cent of 10000 is 6000 and
                // gives 5000.
                clause.fee =
                    RoundTo(int64_t{std::max(value, 10000)} * FRandom.Between(low, high) / 100, 5000);
                full.clauses.push_back(clause);
            }
        }
        record.contracts.push_back(full);
    }
    // A trial can stand beside a full contract. It pays nothing and ends one to four weeks after
    // the game day. The year is not carried over, so the game day has to be early enough for 28
    // more days to fit.
    if (p.trialClub != NoRecord) {
        fmwriter::ContractRecord trial = Contract(2, p, p.trialClub, 0);
        trial.expiryDay = static_cast<uint16_t>(FGameDay + FRandom.Between(7, 28));
        trial.expiryYear = GameYear;
        trial.squadStatus = -1;
        trial.perceivedSquadStatus = -1;
        trial.transferStatus = 0;
        trial.squadNumber = -1;
        record.contracts.push_back(trial);
    }

    // The game keeps some earlier contracts; now and then one of a type it no longer reads.
    if (FRandom.Percent(10)) {
        // Of these contracts 90 per cent have type 0 and 5 per cent type 1; the last 5 per cent
        // are split between 3 and 4.
        const uint8_t type = FRandom.Percent(90)   ? 0
                             : FRandom.Percent(50) ? 1
                                                   : static_cast<uint8_t>(FRandom.Between(3, 4));
        fmwriter::ContractRecord earlier = Contract(type, p, RandomClub(FPlan, FRandom, employerClub), wage / 2);
        // Overrides the future year set by Contract with the game year or one of the three before
        // it.
        earlier.expiryYear = static_cast<uint16_t>(GameYear - FRandom.Between(0, 3));
        record.secondContracts.push_back(earlier);
    }
}

fmwriter::PlayerPartRecord RecordWriter::PlayerPart(const PersonPlan& p, int32_t playingData, int32_t value) {
    fmwriter::PlayerPartRecord part;
    // A player without a club is rated as if at one of reputation 2000.
    const int32_t clubReputation = p.club != NoRecord ? FClubs[static_cast<size_t>(p.club)].reputation : 2000;
    // Ability weighs most, and the club shifts the result: ability 120 at a club of 6000 gives
    // 5400 + 250 = 5650 before the random spread.
    const int32_t current =
        std::clamp(p.ability * 45 + (clubReputation - 5000) / 4 + FRandom.Bell(0, 400), 0, 10000);
    part.CurrentReputation = static_cast<int16_t>(current);
    // Both are derived from current, which keeps world <= current <= home even at the limits 0 and
    // 10000.
    part.HomeReputation = static_cast<int16_t>(std::min(10000, current + FRandom.Between(0, 1500)));
    part.WorldReputation = static_cast<int16_t>(std::max(0, current - FRandom.Between(300, 3000)));
    part.CurrentAbility = p.ability;
    part.PotentialAbility = p.potential;
    part.PlayingData = playingData;
    part.Value = value;
    // Between 100 and 160 per cent of the value, so the asking price does not fall below it.
    part.SaleValue = RoundTo(int64_t{value} * FRandom.Between(100, 160) / 100, 1000);

    part.Block13Flag = static_cast<uint8_t>(FRandom.Percent(30));
    part.Block14Flag = static_cast<uint8_t>(FRandom.Percent(20));
    // The contents are filled only when the flag is set; without it the lists keep their defaults
    // and no numbers are drawn for them.
    if (part.Block14Flag) {
        part.Block14Bits.resize(FRandom.Below(3));
        for (uint8_t& bits : part.Block14Bits) bits = static_cast<uint8_t>(FRandom.Below(16));
        part.Block14EntryFlags.resize(FRandom.Below(3));
        for (uint8_t& flag : part.Block14EntryFlags) flag = static_cast<uint8_t>(FRandom.Below(2));
        part.Block14TailFlag = static_cast<uint8_t>(FRandom.Below(2));
    }
    part.BookingTypes.resize(FRandom.Below(4));
    for (uint8_t& type : part.BookingTypes) type = static_cast<uint8_t>(FRandom.Below(5));
    part.Block16Flag = static_cast<uint8_t>(FRandom.Percent(15));
    if (part.Block16Flag) {
        // Both levels can be empty, so a set flag may come with no entries or with entries that
        // hold nothing.
        part.Block16Entries.resize(FRandom.Below(3));
        for (std::vector<uint8_t>& inner : part.Block16Entries) {
            inner.resize(FRandom.Below(3));
            for (uint8_t& flag : inner) flag = static_cast<uint8_t>(FRandom.Below(2));
        }
    }
    part.OldElements = static_cast<uint8_t>(FRandom.Below(3));
    return part;
}

fmwriter::StaffPartRecord RecordWriter::StaffPart(const PersonPlan& p, int32_t nonPlayingData) {
    fmwriter::StaffPartRecord part;
    // The order matters, since the values are told apart by position alone: ability and potential
    // come first, then the three drawn numbers.
    part.Values = {p.ability, p.potential, static_cast<int16_t>(FRandom.Between(0, 10000)),
                   static_cast<int16_t>(FRandom.Between(0, 10000)),
                   static_cast<int16_t>(FRandom.Between(0, 200))};
    part.ByteValue = static_cast<uint8_t>(FRandom.Below(20));
    part.NonPlayingData = nonPlayingData;
    return part;
}

// Works in layers, each able to change the one before: low ratings everywhere, then the positions,
// the attributes, the bonus for strengths, penalties and feet, and last the clamp to the stored
// range. A new step that touches attributes belongs before that clamp.
fmwriter::PlayingDataRecord RecordWriter::PlayingData(const PersonPlan& p, int32_t index) {
    fmwriter::PlayingDataRecord r;
    const PositionShape& main = PositionAt(p.position);
    for (int i = 0; i < RatingCount; ++i)
        r.Values[static_cast<size_t>(i)] = static_cast<int8_t>(FRandom.Between(1, 6));
    // The first rating of a shape is its main one and gets at least 17, even when low and high are
    // 11 and 17. Taking the maximum means that a second position can add to the ratings of the
    // first but never lower them.
    auto rate = [&](const PositionShape& shape, int low, int high) {
        for (size_t i = 0; i < shape.ratings.size(); ++i) {
            const int rating = i == 0 ? FRandom.Between(std::max(low, 17), 20) : FRandom.Between(low, high);
            int8_t& value = r.Values[static_cast<size_t>(shape.ratings[i])];
            value = static_cast<int8_t>(std::max<int>(value, rating));
        }
    };
    rate(main, 15, 20);
    const bool goalkeeper = p.position == GoalkeeperPosition;
    // A drawn goalkeeper position is dropped and not drawn again, so somewhat fewer than 35 per
    // cent of outfield players get a second position.
    if (!goalkeeper && FRandom.Percent(35)) {
        const uint8_t second = PickPosition(FRandom);
        if (second != GoalkeeperPosition) rate(PositionAt(second), 11, 17);
    }

    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        int value;
        if (StoredRelative(byte, FVersion)) {
            // Stored relative to ability: around 0 is ordinary for the player's level.
            const bool offRole = goalkeeper ? OutfieldAttribute(byte) : GoalkeepingAttribute(byte);
            // Attributes of the other role centre on -50, so a goalkeeper shoots badly and an
            // outfield player keeps goal badly for his level.
            value = offRole ? FRandom.Bell(-50, 12) : FRandom.Bell(0, 15);
        } else {
            // The centre moves slowly with ability: 100 gives 11, 200 gives 13.
            value = FRandom.Bell(9 + p.ability / 50, 3);
        }
        r.Values[static_cast<size_t>(byte)] = static_cast<int8_t>(value);
    }
    for (int byte : main.strengths) {
        // The two scales differ in width, so the bonus does too: 30 on the scale of -100 to 100, 4
        // on that of 1 to 20. The sum is stored in eight bits before the final clamp, so a bonus
        // must leave it below 128.
        const int bonus = StoredRelative(byte, FVersion) ? 30 : 4;
        r.Values[static_cast<size_t>(byte)] =
            static_cast<int8_t>(r.Values[static_cast<size_t>(byte)] + bonus);
    }
    if (FVersion < 235) {
        // Turned into (ability + 2 x stored) / 10 on loading: aim at a taker's score of about 11.
        const int target = std::clamp(FRandom.Bell(11, 3), 1, 20);
        // Solves the loading formula for the stored value: target 11 and ability 120 give (110 -
        // 120) / 2 = -5, and loading gives (120 - 10) / 10 = 11. It replaces whatever the steps
        // above put into this byte.
        r.Values[Penalties] = static_cast<int8_t>(std::clamp((10 * target - p.ability) / 2, -100, 100));
    }
    const int foot = static_cast<int>(FRandom.Below(100));
    const int strong = FRandom.Between(15, 20);
    const int weak = foot < 5 ? FRandom.Between(14, 18) : FRandom.Between(2, 12);
    // Draws 0 to 4 make both feet strong, 5 to 21 only the left and the rest only the right, so
    // about 78 in 100 are right-footed.
    r.Values[LeftFoot] = static_cast<int8_t>(foot < 22 ? strong : weak);
    r.Values[RightFoot] = static_cast<int8_t>(foot < 22 && foot >= 5 ? weak : strong);

    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        int8_t& value = r.Values[static_cast<size_t>(byte)];
        // The random spread and the bonuses can leave either scale, so each byte is held to the
        // one it is stored on.
        value = static_cast<int8_t>(StoredRelative(byte, FVersion) ? std::clamp<int>(value, -100, 100)
                                                                   : std::clamp<int>(value, 1, 20));
    }
    // The row in the playing-data table, not in the people table; the person record holds this
    // number as its link.
    r.RowID = index;
    r.UniqueID = PlayingDataIds + index;
    return r;
}

fmwriter::HumanManagerPrefixRecord RecordWriter::SavedFilters(const QString& managerName) {
    using fmwriter::FilterRecord;
    using fmwriter::RuleRecord;
    using fmwriter::TypedValueRecord;
    // Needs at least one nation in the plan.
    const QString home = FNations.front().name;

    // The four filters here are leaves with captions and rules; the groups that hold them are put
    // together below. The last rule of this one nests values inside a value, so a reader has to
    // descend to find where it ends.
    FilterRecord youngStrikers{
        "daqs",
        "tlif",
        {},
        QStringLiteral("Young strikers"),
        QString(),
        false,
        {RuleRecord{"sopp", {TypedValueRecord{3}, TypedValueRecord{1}}}, RuleRecord{"rfqs"},
         RuleRecord{"rftn", {}, {}, 2},
         RuleRecord{"pmep", {TypedValueRecord{10, {}, {TypedValueRecord{6, home}, TypedValueRecord{5}}}}}}};
    FilterRecord notes{"eton",
                     "tlif",
                     {},
                     QStringLiteral("Notes"),
                     QStringLiteral("watch list"),
                     false,
                     {RuleRecord{"rftn"}, RuleRecord{"rocn", {}, home}}};
    FilterRecord clubs{
        "lblc",
        "tlif",
        {},
        QStringLiteral("Clubs"),
        QString(),
        true,
        {RuleRecord{"rfnc", {}, {}, -1}, RuleRecord{"rlcn"}, RuleRecord{"rfbj"}, RuleRecord{"rfvd", {}, {}, 0}}};
    // The first rule mixes values with and without text.
    FilterRecord players{"frlp",
                       "tlif",
                       {},
                       QStringLiteral("Players"),
                       QString(),
                       false,
                       {RuleRecord{"gawp",
                                 {TypedValueRecord{7}, TypedValueRecord{14, QStringLiteral("wage")},
                                  TypedValueRecord{13}, TypedValueRecord{0}}},
                        RuleRecord{"rfsp"}, RuleRecord{"rfpv"}, RuleRecord{"rfip"}}};

    fmwriter::HumanManagerPrefixRecord layout;
    layout.name = managerName;
    layout.shortEntries = static_cast<uint8_t>(FRandom.Below(4));
    // Three entries at the top: a group of two filters, a group that holds a filter and a further
    // group, and a filter without rules. The clubs filter thus sits three levels deep.
    layout.filters = {FilterRecord{"lflp", "tslf", {youngStrikers, notes}},
                    FilterRecord{"slft", "tslf", {players, FilterRecord{"tsln", "tslf", {clubs}}}},
                    FilterRecord{"swen", "tlif", {}, QStringLiteral("News"), QString(), false, {}}};
    layout.longEntries = static_cast<uint8_t>(FRandom.Below(3));
    return layout;
}

// The three data arguments are rows in the side tables, or NoRecord where the role has no such
// part. WritePeopleTables hands them out and writes the matching rows itself.
fmwriter::PersonRecord RecordWriter::Person(int32_t index, int32_t personData, int32_t playingData,
                                            int32_t nonPlayingData) {
    const PersonPlan& p = FPeople[static_cast<size_t>(index)];
    const RoleKind& kind = KindOf(p.role);
    fmwriter::PersonRecord r;
    r.recordType = kind.recordType;
    r.rowId = index;
    r.uniqueId = PersonIds + index;
    // Such a record carries its names as text and not as rows of the name tables, and it ends
    // here: no contracts, dates or data links are filled in.
    if (!kind.personPart) {
        r.retiredName = FFirstNames[FRandom.Below(static_cast<uint32_t>(FFirstNames.size()))];
        r.retiredOtherName = FSecondNames[FRandom.Below(static_cast<uint32_t>(FSecondNames.size()))];
        r.virtualPlayerX = FRandom.Percent(30) ? -FRandom.Between(1, 1000) : FRandom.Between(0, 1000);
        return r;
    }

    r.firstName = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FFirstNames.size())));
    r.secondName = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FSecondNames.size())));
    // Only players can have a common name, and 5 per cent of them do; the table is not drawn from
    // for anyone else.
    r.commonName = kind.player && FRandom.Percent(5)
                       ? static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FCommonNames.size())))
                       : NoRecord;
    // The age is taken as a difference of years, so a person whose birthday is still to come is
    // one year younger on the game day than planned.
    r.dateOfBirth = {static_cast<uint16_t>(FRandom.Between(0, 364)), static_cast<uint16_t>(GameYear - p.age)};
    r.nation = p.nation;
    r.caps = p.caps;
    r.internationalGoals = p.goals;
    // The percentage is drawn before the age is looked at, so it uses up a number for everyone.
    if (FRandom.Percent(20) && p.age > 18) {
        r.otherTeam = static_cast<int32_t>(FRandom.Below(static_cast<uint32_t>(FTeams.size())));
        r.otherTeamValue = static_cast<uint8_t>(FRandom.Below(4));
        r.otherTeamDate = PastDate(1, 5);
    } else {
        r.otherTeamDate = NoDate;
    }
    r.team = p.team;
    r.teamValue = static_cast<uint8_t>(FRandom.Below(4));
    // Limited by age in the same way as contracts: at 19 the date reaches back 3 years at most, at
    // 16 or younger it lies in the game year.
    r.dateJoinedClub =
        p.club != NoRecord || p.team != NoRecord ? PastDate(0, std::clamp(p.age - 16, 0, 8)) : NoDate;
    r.personData = personData;
    r.skippedArrayCount = static_cast<uint8_t>(FRandom.Below(3));
    r.skippedWordArrayCount = static_cast<uint16_t>(FRandom.Below(3));
    r.labels.clear();
    if (FRandom.Percent(3)) r.labels.push_back(QStringLiteral("Scouted"));
    if (FRandom.Percent(7)) {
        r.otherNationsFlag = 1;
        r.otherNations.push_back({2, 9, RandomNation(FPlan, FRandom, p.nation)});
        if (FRandom.Percent(30))
            r.otherNations.push_back({static_cast<uint8_t>(FRandom.Percent(50) ? 1 : 2), 3, 0});
    } else if (FRandom.Percent(2)) {
        // Sets the flag with an empty list, so a reader must not take the flag as proof of an
        // entry.
        r.otherNationsFlag = 1;
    }

    // Computed once and passed on, so that wage, release fees and the stored value of a player
    // rest on the same figure.
    const int32_t value = kind.player ? Value(p) : 0;
    FillContracts(r, p, value);
    if (kind.player) r.playerPart = PlayerPart(p, playingData, value);
    if (kind.staff) r.staffPart = StaffPart(p, nonPlayingData);
    // The name is looked up through the rows chosen above, so the saved filters carry the same
    // name as the person record.
    if (p.role == Role::HumanManager)
        r.humanManager = SavedFilters(FFirstNames[static_cast<size_t>(r.firstName)] + ' ' +
                                      FSecondNames[static_cast<size_t>(r.secondName)]);
    return r;
}

// Writes four tables in one pass over the people, because a person's record holds the row numbers
// of the side tables.
void RecordWriter::WritePeopleTables(fmwriter::GameTables& tables) {
    int32_t personDataCount = 0, playingDataCount = 0, nonPlayingDataCount = 0;
    for (const PersonPlan& p : FPeople) {
        // The flags count as 0 or 1. The totals are needed before the main loop because each table
        // begins with its count.
        personDataCount += KindOf(p.role).personPart;
        playingDataCount += KindOf(p.role).player;
        nonPlayingDataCount += KindOf(p.role).staff;
    }
    ByteWriter people, personData, playingData, nonPlayingData;
    people.Reserve(int64_t{480} * static_cast<int64_t>(FPeople.size()) + 4096);
    personData.Reserve(int64_t{17} * personDataCount + 4);
    playingData.Reserve(int64_t{89} * playingDataCount + 4);
    nonPlayingData.Reserve(int64_t{43} * nonPlayingDataCount + 4);
    people.S32(static_cast<int32_t>(FPeople.size()));
    personData.S32(personDataCount);
    playingData.S32(playingDataCount);
    nonPlayingData.S32(nonPlayingDataCount);

    // A counter moves only for roles that have the part, so rows stay without gaps: a player, a
    // coach and a player get playing-data rows 0, NoRecord and 1. The flags must be the ones
    // counted above, or the counts at the head of the tables would be wrong.
    int32_t nextPersonData = 0, nextPlayingData = 0, nextNonPlayingData = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(FPeople.size()); ++i) {
        const PersonPlan& plan = FPeople[static_cast<size_t>(i)];
        const RoleKind& kind = KindOf(plan.role);
        const int32_t personDataIndex = kind.personPart ? nextPersonData++ : NoRecord;
        const int32_t playingDataIndex = kind.player ? nextPlayingData++ : NoRecord;
        const int32_t nonPlayingDataIndex = kind.staff ? nextNonPlayingData++ : NoRecord;

        const fmwriter::PersonRecord record =
            Person(i, personDataIndex, playingDataIndex, nonPlayingDataIndex);
        // People differ in record type by role, while the side tables below always write type 0.
        people.U8(record.recordType);
        fmwriter::WritePerson(people, record, FVersion);

        if (kind.personPart) {
            fmwriter::PersonDataRecord data;
            for (int8_t& value : data.Attributes)
                value = static_cast<int8_t>(std::clamp(FRandom.Bell(11, 3), 1, 20));
            data.RowID = personDataIndex;
            data.UniqueID = PersonDataIds + personDataIndex;
            personData.U8(0);
            fmwriter::WritePersonData(personData, data);
        }
        if (kind.player) {
            playingData.U8(0);
            // Its draws come after those for the person record and the person data; swapping these
            // blocks would change the generated world.
            fmwriter::WritePlayingData(playingData, PlayingData(plan, playingDataIndex));
        }
        if (kind.staff) {
            fmwriter::NonPlayingDataRecord data;
            for (uint8_t& value : data.Values) value = static_cast<uint8_t>(FRandom.Between(1, 20));
            data.RowID = nonPlayingDataIndex;
            data.UniqueID = NonPlayingDataIds + nonPlayingDataIndex;
            nonPlayingData.U8(0);
            fmwriter::WriteNonPlayingData(nonPlayingData, data);
        }
    }
    tables.people = people.Data();
    tables.personData = personData.Data();
    tables.playingData = playingData.Data();
    tables.nonPlayingData = nonPlayingData.Data();
}

fmwriter::GameTables RecordWriter::Tables() {
    const auto firstNames = static_cast<int32_t>(FFirstNames.size());
    const auto secondNames = static_cast<int32_t>(FSecondNames.size());
    fmwriter::GameTables tables;
    // Clubs, nations and people draw random numbers, so their order here is part of what a seed
    // produces. The competition, name and team tables draw none.
    tables.clubs = ClubTable();
    tables.competitions = CompetitionTable();
    tables.nations = NationTable();
    tables.firstNames = NameTable(FFirstNames, NameIds);
    // The ids run on from one name table to the next: after 50 first names the second names start
    // at 400050, and with 80 of those the common names start at 400130.
    tables.secondNames = NameTable(FSecondNames, NameIds + firstNames);
    tables.commonNames = NameTable(FCommonNames, NameIds + firstNames + secondNames);
    tables.teams = TeamTable();
    WritePeopleTables(tables);
    return tables;
}

}  // namespace

GeneratedWorld GenerateWorld(const WorldOptions& options) {
    // Both limits are inclusive, and both checks come before any work is done, so bad options
    // throw without generating anything.
    if (options.people < MinimumPeople || options.people > MaximumPeople)
        throw std::invalid_argument(QStringLiteral("the number of people must lie between %1 and %2")
                                        .arg(MinimumPeople)
                                        .arg(MaximumPeople)
                                        .toStdString());
    if (options.version < OldestVersion || options.version > NewestVersion)
        throw std::invalid_argument(QStringLiteral("the database version must lie between %1 and %2")
                                        .arg(OldestVersion)
                                        .arg(NewestVersion)
                                        .toStdString());
    // The multiplier is odd, so different seeds stay different after the 64-bit wrap, and the
    // added constant keeps seed 0 from starting at 0.
    Random random(options.seed * 0x2545F4914F6CDD1Dull + 0x5EEDull);
    const WorldPlan plan = PlanWorld(options.people, random);
    // The writer is a temporary that refers to plan and random; both live on in this function
    // until it is done.
    fmwriter::GameTables tables = RecordWriter(plan, options.version, random).Tables();

    fmwriter::GameDatabaseOptions database;
    database.version = options.version;
    database.gameDay = plan.gameDay;
    database.gameYear = GameYear;
    // One for every 2000 people within limits: 1000 people give 2, 10000 give 5, and 80000 or more
    // give 40.
    database.skippedRecords = std::clamp(options.people / 2000, 2, 40);
    const QByteArray databaseBytes = fmwriter::GameDatabase(tables, database);
    // Releases the tables, whose content is now in databaseBytes, before the save game is built as
    // a further copy.
    tables = {};

    ByteWriter setup;
    // Filler content, used for both plain files in the container.
    setup.Filler(300);
    fmwriter::SaveGameWriter game;
    game.Reserve(databaseBytes.size() + 4096);
    game.AddKind0Entry()
        .AddFile(QStringLiteral("game_setup"), QStringLiteral(".cfg"), setup.Data())
        .AddKind1Entry()
        .AddGameInfo(fmwriter::GameInfo(plan.gameId))
        .AddGameDatabase(databaseBytes)
        .AddFile(QStringLiteral("manager_log"), QStringLiteral(".dat"), setup.Data());

    GeneratedWorld world;
    world.SaveGame = game.Data();
    // Counted from the plan and not from the bytes, so the figures can be held against what a
    // reader finds in the file.
    WorldSummary& s = world.Summary;
    s.DatabaseVersion = options.version;
    s.GameDay = plan.gameDay;
    s.GameYear = GameYear;
    s.GameID = plan.gameId;
    s.Clubs = static_cast<int32_t>(plan.clubs.size());
    s.Competitions = static_cast<int32_t>(plan.competitions.size());
    s.Nations = static_cast<int32_t>(plan.nations.size());
    s.FirstNames = static_cast<int32_t>(plan.firstNames.size());
    s.SecondNames = static_cast<int32_t>(plan.secondNames.size());
    s.CommonNames = static_cast<int32_t>(plan.commonNames.size());
    s.Teams = static_cast<int32_t>(plan.teams.size());
    s.People = static_cast<int32_t>(plan.people.size());
    for (const PersonPlan& p : plan.people) {
        // Uses the same role flags as WritePeopleTables, so these match the counts written at the
        // head of the tables. The sums build on the values a new summary starts with.
        s.PersonData += KindOf(p.role).personPart;
        s.PlayingData += KindOf(p.role).player;
        s.NonPlayingData += KindOf(p.role).staff;
        s.Players += KindOf(p.role).player;
    }
    return world;
}

QString SummaryText(const WorldSummary& s) {
    // GameDay counts from 0, so 0 is 1 January and 181 is 1 July in a common year.
    const QDate date = QDate(s.GameYear, 1, 1).addDays(s.GameDay);
    struct Line {
        const char* name;
        int64_t value;
    };
    // The order here is the order of the lines in the text, below the three lines for version,
    // date and id.
    const Line counts[] = {
        {"Clubs", s.Clubs},
        {"Competitions", s.Competitions},
        {"Nations", s.Nations},
        {"FirstNames", s.FirstNames},
        {"SecondNames", s.SecondNames},
        {"CommonNames", s.CommonNames},
        {"Teams", s.Teams},
        {"People", s.People},
        {"PersonData", s.PersonData},
        {"PlayingData", s.PlayingData},
        {"NonPlayingData", s.NonPlayingData},
        {"Players", s.Players},
    };
    QString text = QStringLiteral("DatabaseVersion: %1\nGameDate: %2\nGameID: %3\n")
                       .arg(s.DatabaseVersion)
                       .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                       .arg(s.GameID);
    for (const Line& line : counts)
        text += QStringLiteral("%1: %2\n").arg(QLatin1String(line.name)).arg(line.value);
    return text;
}

}  // namespace mkgame
