/*
 * Turns the options into the bytes of a saved game and a summary of what they hold.
 * generateWorld() plans the world, lets WorldAdvance change the plan, has RecordWriter encode each
 * table and wraps the tables in the database and the save file. Tables refer to each other by row
 * index, so rows are written in the plan's order. Planning and record writing share one random
 * sequence, which makes the order of draws part of the output: an added, dropped or moved draw
 * changes everything after it for the same seed.
 */
#include "worldgenerator.h"

#include <QDate>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "random.h"
#include "worldadvance.h"
#include "worldplan.h"
#include "writer/bytewriter.h"
#include "writer/contractrecords.h"
#include "writer/gamedatabasewriter.h"
#include "writer/humanmanagerrecords.h"
#include "writer/namerecords.h"
#include "writer/persondatarecords.h"
#include "writer/personrecords.h"
#include "writer/savegamewriter.h"
#include "writer/worldrecords.h"

namespace mkgame {

namespace {

using fmwriter::ByteWriter;

// Stands in for dates that do not apply, such as the joining date of a person with neither club
// nor team.
constexpr fmwriter::StoredDate NoDate{1, 1900};

// Unique ids of each table start at their own base, so an id found in the wrong table finds nothing.
constexpr int32_t ClubIds = 100000;
// An id is its base plus the row index, so the gap to the next base limits a table: club ids would
// reach this one at 100000 clubs.
constexpr int32_t CompetitionIds = 200000;
constexpr int32_t NationIds = 300000;
constexpr int32_t NameIds = 400000;  // first, second and common names one after another
constexpr int32_t TeamIds = 1000000;
constexpr int32_t PersonIds = 3000000;
constexpr int32_t PersonDataIds = 6000000;
constexpr int32_t PlayingDataIds = 9000000;
constexpr int32_t NonPlayingDataIds = 12000000;

bool goalkeepingAttribute(int byte) {
    return byte >= 36 && byte <= 41;
}
// Penalties is left out, so goalkeepers draw it like any ordinary attribute. Bytes in neither this
// range nor the goalkeeping one are drawn alike for both.
bool outfieldAttribute(int byte) {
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
    // Not every type in ClauseTypes has a row here; fillContracts() falls back to 10 to 30 per
    // cent for the others.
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

// Rounds to the nearest multiple of step, halves upwards, and keeps the result within 0 and
// INT32_MAX: 1234567 in steps of 50000 becomes 1250000.
int32_t roundTo(int64_t value, int64_t step) {
    const int64_t rounded = (value + step / 2) / step * step;
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, 0, INT32_MAX));
}

// Writes the records of a planned world, filling in what the plan leaves open (attributes, contracts,
// dates, the bytes the reader skips) from the same random sequence.
class RecordWriter {
public:
    // Keeps references to the plan, the generator and the advance, so all three must outlive the
    // writer. changePlan() has to be done by then, because the table sizes and squads are read
    // from the plan as it stands.
    RecordWriter(const WorldPlan& plan, int16_t version, Random& random, WorldAdvance& advance)
        : m_plan(plan), m_version(version), m_random(random), m_advance(advance), m_gameDay(plan.gameDay) {}

    fmwriter::GameTables tables();

private:
    QByteArray nationTable();
    QByteArray clubTable();
    QByteArray competitionTable();
    QByteArray teamTable();
    QByteArray nameTable(const std::vector<QString>& names, int32_t idBase);
    void writePeopleTables(fmwriter::GameTables& tables);
    fmwriter::PersonRecord person(int32_t index, int32_t personData, int32_t playingData,
                                  int32_t nonPlayingData);
    void fillContracts(fmwriter::PersonRecord& record, const PersonPlan& plan, int32_t value);
    fmwriter::ContractRecord contract(uint8_t contractType, const PersonPlan& plan, int32_t employer,
                                      int32_t wage);
    fmwriter::PlayerPartRecord playerPart(const PersonPlan& plan, int32_t playingData, int32_t value);
    fmwriter::StaffPartRecord staffPart(const PersonPlan& plan, int32_t nonPlayingData);
    fmwriter::PlayingDataRecord playingData(const PersonPlan& plan, int32_t index);
    fmwriter::HumanManagerPrefixRecord savedFilters(const QString& managerName);
    fmwriter::TransferInfoBlock transferInfos();
    int32_t value(const PersonPlan& plan) const;
    fmwriter::StoredDate pastDate(int32_t yearsBackLow, int32_t yearsBackHigh);
    // The records of a planned person as the advance leaves them.
    void advancePerson(int32_t index, fmwriter::PersonRecord& record, fmwriter::PlayingDataRecord& playing,
                       fmwriter::PersonDataRecord& personality);

    // Must stay ahead of the table references below: members are initialised in the order they are
    // declared, and those bind through this one.
    const WorldPlan& m_plan;
    const int16_t m_version;
    Random& m_random;
    WorldAdvance& m_advance;
    // The planned day, not the advanced one. WorldAdvance adds its own days to it, so passing a
    // later day would count them twice.
    const uint16_t m_gameDay;
    const std::vector<NationPlan>& m_nations = m_plan.nations;
    const std::vector<CompetitionPlan>& m_competitions = m_plan.competitions;
    const std::vector<ClubPlan>& m_clubs = m_plan.clubs;
    const std::vector<TeamPlan>& m_teams = m_plan.teams;
    const std::vector<PersonPlan>& m_people = m_plan.people;
    const std::vector<QString>& m_firstNames = m_plan.firstNames;
    const std::vector<QString>& m_secondNames = m_plan.secondNames;
    const std::vector<QString>& m_commonNames = m_plan.commonNames;
};

// Makes 0 to 4 entries of independent draws, so a type may occur twice in one block. The number of
// draws depends on the count, which ties everything written later to it.
fmwriter::TransferInfoBlock RecordWriter::transferInfos() {
    static constexpr uint8_t Types[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    fmwriter::TransferInfoBlock block;
    block.entries.clear();
    const int32_t count = m_random.between(0, 4);
    for (int32_t i = 0; i < count; ++i) {
        fmwriter::TransferInfoEntry entry;
        entry.type = m_random.pick(Types);
        entry.flag = static_cast<uint8_t>(m_random.below(2));
        entry.arrayCount = static_cast<uint8_t>(m_random.below(4));
        block.entries.push_back(entry);
    }
    return block;
}

// Shows the layout the tables share: a 32-bit count, then for each row the record type byte
// followed by the record body.
QByteArray RecordWriter::nationTable() {
    ByteWriter out;
    out.S32(static_cast<int32_t>(m_nations.size()));
    for (int32_t n = 0; n < static_cast<int32_t>(m_nations.size()); ++n) {
        const NationPlan& plan = m_nations[static_cast<size_t>(n)];
        fmwriter::NationRecord r;
        r.transferInfos = transferInfos();
        // Nations get up to two entries in the first list and at most one in the second, so empty
        // lists occur as well.
        r.names.resize(m_random.below(3));
        r.secondNames.resize(m_random.below(2));
        for (fmwriter::NationNameEntry& e : r.names)
            e = {plan.name, plan.name.left(3).toUpper(), plan.name + 'n'};
        for (fmwriter::NationNameEntry& e : r.secondNames) e = {plan.name, QString(), plan.name.toUpper()};
        r.groupMembership = plan.groupMembership;
        r.owner.altName = plan.name.left(3).toUpper();
        r.owner.name = plan.name;
        r.owner.teams = {plan.seniorTeam, plan.under21Team};
        // The row index is what other records store to refer to this nation, so it has to equal
        // the position in the table.
        r.owner.rowId = n;
        r.owner.uniqueId = NationIds + n;
        out.U8(r.recordType);
        fmwriter::writeNation(out, r, m_version);
    }
    return out.data();
}

QByteArray RecordWriter::clubTable() {
    ByteWriter out;
    // 600 bytes a club is a capacity estimate and does not affect the contents. The product is
    // 64-bit so that it cannot overflow.
    out.reserve(int64_t{600} * static_cast<int64_t>(m_clubs.size()));
    out.S32(static_cast<int32_t>(m_clubs.size()));
    for (int32_t c = 0; c < static_cast<int32_t>(m_clubs.size()); ++c) {
        const ClubPlan& plan = m_clubs[static_cast<size_t>(c)];
        fmwriter::ClubRecord r;
        r.recordType = plan.recordType;
        r.nation = plan.nation;
        r.extraName1 = plan.shortName;
        r.extraName2 = plan.name;
        r.linkedPerson = plan.manager;
        r.personListA = plan.staff;
        r.personListB = plan.favourites;
        // The second draw is made only when the first fails: 70 per cent get 1, 25.5 per cent get
        // 0 and 4.5 per cent get 2.
        r.selector = static_cast<uint8_t>(m_random.percent(70) ? 1 : m_random.percent(85) ? 0 : 2);
        r.x = m_random.percent(60) ? m_random.between(1, 100000) : 0;
        r.transferInfos = transferInfos();
        r.flag = static_cast<uint8_t>(m_random.below(2));
        r.owner.altName = plan.shortName;
        r.owner.name = plan.name;
        // A club need not have all three squads. Absent ones are left out, so the list holds only
        // real team rows, in the order first, reserve, youth.
        for (int32_t team : {plan.firstTeam, plan.reserveTeam, plan.youthTeam})
            if (team != NoRecord) r.owner.teams.push_back(team);
        r.owner.rowId = c;
        r.owner.uniqueId = ClubIds + c;
        out.U8(r.recordType);
        fmwriter::writeClub(out, r, m_version);
    }
    return out.data();
}

// Draws nothing from the random sequence, as is true of teamTable() and nameTable(), so these can
// change without disturbing the rest of the world.
QByteArray RecordWriter::competitionTable() {
    ByteWriter out;
    out.S32(static_cast<int32_t>(m_competitions.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(m_competitions.size()); ++i) {
        const CompetitionPlan& plan = m_competitions[static_cast<size_t>(i)];
        fmwriter::CompetitionRecord r;
        r.competitionType = plan.type;
        r.name = plan.name;
        r.choiceName = plan.choiceName;
        r.nation = plan.nation;
        r.rowId = i;
        r.uniqueId = CompetitionIds + i;
        out.U8(r.recordType);
        fmwriter::writeCompetition(out, r, m_version);
    }
    return out.data();
}

QByteArray RecordWriter::teamTable() {
    ByteWriter out;
    // Estimates a fixed part for each team plus 4 bytes for each person, as squads store members
    // by 32-bit index.
    out.reserve(int64_t{400} * static_cast<int64_t>(m_teams.size()) +
                int64_t{4} * static_cast<int64_t>(m_people.size()));
    out.S32(static_cast<int32_t>(m_teams.size()));
    for (int32_t t = 0; t < static_cast<int32_t>(m_teams.size()); ++t) {
        const TeamPlan& plan = m_teams[static_cast<size_t>(t)];
        // owner is a row in the clubs when containerType is 0 and a row in the nations otherwise;
        // the number alone does not tell which.
        const QString& ownerName = plan.containerType == 0 ? m_clubs[static_cast<size_t>(plan.owner)].name
                                                           : m_nations[static_cast<size_t>(plan.owner)].name;
        fmwriter::TeamRecord r;
        r.recordType = plan.recordType;
        r.reputation = plan.reputation;
        r.competition = plan.competition;
        r.linkedPerson = plan.linkedPerson;
        r.personListA = plan.staff;
        // Retired players are already gone from this list and the youth intake is in it, since the
        // advance changed the plan beforehand.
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
        fmwriter::writeTeam(out, r, m_version);
    }
    return out.data();
}

// Serves all three name tables. Row ids start at 0 in each, while idBase lets the unique ids run
// on from one table to the next. An empty name still gets its row, so that indexes keep their
// meaning.
QByteArray RecordWriter::nameTable(const std::vector<QString>& names, int32_t idBase) {
    ByteWriter out;
    out.reserve(int64_t{30} * static_cast<int64_t>(names.size()) + 4);
    out.S32(static_cast<int32_t>(names.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
        fmwriter::NameRecord r;
        r.name = names[static_cast<size_t>(i)];
        r.rowId = i;
        r.uniqueId = idBase + i;
        out.U8(r.recordType);
        fmwriter::writeName(out, r, m_version);
    }
    return out.data();
}

// Grows with the cube of ability: 100 gives 3000000. Up to 23 the room to grow is added in per
// cent, so a potential of 140 makes that 4200000. From 31 on, 12 per cent go for each year past
// 30, which leaves 40 per cent at 35; from 38 the floor of 10 per cent holds. The result is never
// below 1000.
int32_t RecordWriter::value(const PersonPlan& p) const {
    int64_t value = int64_t{p.ability} * p.ability * p.ability * 3;
    if (p.age <= 23) value = value * (100 + p.potential - p.ability) / 100;
    if (p.age >= 31) value = value * std::max(10, 100 - (p.age - 30) * 12) / 100;
    return std::max(1000, roundTo(value, value >= 1000000 ? 50000 : 1000));
}

// A date in the planned year is drawn no later than the game day, so it is never in the future.
// Earlier years use days 0 to 364, which exist in leap years and others alike.
fmwriter::StoredDate RecordWriter::pastDate(int32_t yearsBackLow, int32_t yearsBackHigh) {
    const int32_t yearsBack = m_random.between(yearsBackLow, yearsBackHigh);
    const int32_t day = yearsBack == 0 ? m_random.between(0, m_gameDay) : m_random.between(0, 364);
    return {static_cast<uint16_t>(day), static_cast<uint16_t>(gameYear - yearsBack)};
}

// Fills in what the kinds of contract have in common. Callers overwrite the fields that differ
// afterwards, so every contract uses its draws in the same order whatever its kind.
fmwriter::ContractRecord RecordWriter::contract(uint8_t contractType, const PersonPlan& p, int32_t employer,
                                                int32_t wage) {
    fmwriter::ContractRecord c;
    c.contractType = contractType;
    c.employer = employer;
    c.wage = wage;
    // Day 150 to 190 is roughly the end of May to 10 July.
    c.expiryDay = static_cast<uint16_t>(m_random.between(150, 190));
    c.expiryYear = static_cast<uint16_t>(gameYear + m_random.between(1, 5));
    for (uint8_t& b : c.storedBytes) b = static_cast<uint8_t>(m_random.below(256));
    // The span grows with age: up to 17 the contract began this year, at 20 up to three years
    // back, and from 23 on up to six.
    const fmwriter::StoredDate since = pastDate(0, std::clamp(p.age - 17, 0, 6));
    c.otherDay = since.day;
    c.otherYear = since.year;
    c.happiness = static_cast<uint8_t>(m_random.between(0, 10));
    // The weights add up to 1000, so 840 contracts in 1000 draw status 0. The callers reset it for
    // loans, trials and people who are not players.
    c.transferStatus = static_cast<uint8_t>(pickWeighted(m_random, TransferStatuses));
    c.squadNumber = static_cast<int8_t>(m_random.between(1, 45));
    return c;
}

// Adds the current contracts in the order loan, full, trial, and sometimes an earlier one in the
// separate second list. value is the player's value and 0 for others, whose wage comes from
// ability instead.
void RecordWriter::fillContracts(fmwriter::PersonRecord& record, const PersonPlan& p, int32_t value) {
    const bool player = kindOf(p.role).player;
    const int32_t employerClub = p.club;
    // Small clubs employ many on part-time contracts.
    const bool smallClub =
        employerClub != NoRecord && m_clubs[static_cast<size_t>(employerClub)].reputation < 3500;
    // The draw is made only for small clubs, because && stops at the first false operand.
    const bool partTime = smallClub && m_random.percent(60);
    // A player worth 3000000 earns 10000. Somebody else with ability 100 earns 2500, a quarter of
    // the square.
    int32_t wage = player ? roundTo(value / 300, 25) : roundTo(int64_t{p.ability} * p.ability / 4, 50);
    if (partTime) wage = std::min(wage, m_random.between(50, 400));
    // Comes last, so a youth wage replaces even the part-time one.
    if (p.squad == Squad::Youth) wage = m_random.between(30, 150);

    // A player on loan normally ends up with two contracts: this one at half the wage with the
    // borrowing club, and the full one below with his own.
    if (p.loanClub != NoRecord) {
        // The loan comes first, so a scout's "any club contract" differs from the club contract.
        fmwriter::ContractRecord loan = contract(1, p, p.loanClub, wage / 2);
        // Only the year is overwritten; the day stays as contract() drew it, so loans end in the
        // next year's summer.
        loan.expiryYear = gameYear + 1;
        loan.squadStatus = static_cast<int8_t>(m_random.between(2, 4));
        loan.perceivedSquadStatus = loan.squadStatus;
        loan.transferStatus = 0;
        record.contracts.push_back(loan);
    }
    // Covers club staff and players as well as people employed by a nation. Whoever has neither
    // employer gets no full contract.
    if (employerClub != NoRecord || p.employerNation != NoRecord) {
        fmwriter::ContractRecord full = contract(
            m_random.percent(10) ? 5 : 0, p, employerClub != NoRecord ? employerClub : p.employerNation, wage);
        // Tells a reader which table employer points into: 0 for clubs, 1 for nations.
        full.teamContainerType = employerClub != NoRecord ? 0 : 1;
        full.fullTime = partTime ? 0 : 1;
        // Possible only for a contract that ends next year; for longer ones the chance is not
        // drawn at all.
        full.leavingOnBosman = full.expiryYear == gameYear + 1 && m_random.percent(25) ? 1 : 0;
        if (!player) {
            full.squadStatus = m_random.percent(50) ? 0 : -1;
            full.transferStatus = 0;
            full.squadNumber = -1;
        } else {
            // Relies on the plan giving each player who has an employer a club: a nation contract
            // leaves employerClub at NoRecord, which is no valid index.
            const int32_t clubMean = clubAbility(m_clubs[static_cast<size_t>(employerClub)]);
            const int32_t margin = p.ability - clubMean;
            switch (p.squad) {
                case Squad::First:
                    // Ranks the player against his club's general level. With a club level of 120,
                    // an ability of 130 leaves a margin of 10 and gives 2; a margin of exactly -12
                    // already gives 4.
                    full.squadStatus = static_cast<int8_t>(margin > 15    ? 1
                                                           : margin > 0   ? 2
                                                           : margin > -12 ? 3
                                                                          : 4);
                    break;
                case Squad::Reserves:
                    // Room to grow counts before age: more than 30 points of it give 5 even to an
                    // older reserve.
                    full.squadStatus = static_cast<int8_t>(p.potential - p.ability > 30 ? 5
                                                           : p.age <= 21                ? 6
                                                                                        : 4);
                    break;
                default:
                    full.squadStatus = static_cast<int8_t>(p.potential > clubMean ? 5 : 6);
                    break;
            }
            // Overrides the status worked out above in 4 cases out of 100, whatever the squad.
            if (m_random.percent(4)) full.squadStatus = 7;
            if (p.squad == Squad::Youth && m_random.percent(50)) full.squadNumber = -1;
        }
        // Starts equal to the real status and moves one step in a quarter of the contracts. The
        // clamp to -1 and 7 can undo the step, so a status of 7 raised by one stays 7.
        full.perceivedSquadStatus = full.squadStatus;
        if (m_random.percent(25))
            full.perceivedSquadStatus =
                static_cast<int8_t>(std::clamp(full.squadStatus + (m_random.percent(50) ? 1 : -1), -1, 7));

        // Clauses are drawn independently, so one contract may hold the same type twice.
        if (player && m_random.percent(30)) {
            const int32_t clauses = m_random.between(1, 3);
            for (int32_t i = 0; i < clauses; ++i) {
                fmwriter::ClauseRecord clause;
                // The weights add up to 99, which gives type 0 in 60 cases of 99.
                clause.clauseType = static_cast<int8_t>(pickWeighted(m_random, ClauseTypes));
                // Applies when no row of ClauseFees matches the drawn type.
                int32_t low = 10, high = 30;
                for (const ClauseFee& fee : ClauseFees)
                    if (fee.type == clause.clauseType) low = fee.lowPercent, high = fee.highPercent;
                // For a player worth 3000000, a type 1 clause drawn at 60 per cent comes to
                // 1800000. Values under 10000 count as 10000, and the 64-bit product keeps high
                // values from overflowing.
                clause.fee =
                    roundTo(int64_t{std::max(value, 10000)} * m_random.between(low, high) / 100, 5000);
                full.clauses.push_back(clause);
            }
        }
        record.contracts.push_back(full);
    }
    if (p.trialClub != NoRecord) {
        fmwriter::ContractRecord trial = contract(2, p, p.trialClub, 0);
        // Runs 7 to 28 days past the planned game day. The year is fixed on the next line, so the
        // sum has to stay within it.
        trial.expiryDay = static_cast<uint16_t>(m_gameDay + m_random.between(7, 28));
        trial.expiryYear = gameYear;
        trial.squadStatus = -1;
        trial.perceivedSquadStatus = -1;
        trial.transferStatus = 0;
        trial.squadNumber = -1;
        record.contracts.push_back(trial);
    }

    // The game keeps some earlier contracts; now and then one of a type it no longer reads.
    if (m_random.percent(10)) {
        // Nine in ten are type 0; the rest split evenly between type 1 and the types 3 and 4.
        const uint8_t type = m_random.percent(90)   ? 0
                             : m_random.percent(50) ? 1
                                                   : static_cast<uint8_t>(m_random.between(3, 4));
        fmwriter::ContractRecord earlier = contract(type, p, randomClub(m_plan, m_random, employerClub), wage / 2);
        earlier.expiryYear = static_cast<uint16_t>(gameYear - m_random.between(0, 3));
        // Kept out of contracts, so renewContracts(), which goes through that list only, never
        // revives it.
        record.secondContracts.push_back(earlier);
    }
}

fmwriter::PlayerPartRecord RecordWriter::playerPart(const PersonPlan& p, int32_t playingData, int32_t value) {
    fmwriter::PlayerPartRecord part;
    const int32_t clubReputation = p.club != NoRecord ? m_clubs[static_cast<size_t>(p.club)].reputation : 2000;
    // Ability 120 gives 5400, and a club reputation of 7000 adds 500, so the draw centres on 5900
    // and strays by at most 1200. Without a club the 2000 above takes off 750.
    const int32_t current =
        std::clamp(p.ability * 45 + (clubReputation - 5000) / 4 + m_random.bell(0, 400), 0, 10000);
    part.currentReputation = static_cast<int16_t>(current);
    // Home reputation is never below the current one and world reputation never above it, also at
    // the limits of 0 and 10000.
    part.homeReputation = static_cast<int16_t>(std::min(10000, current + m_random.between(0, 1500)));
    part.worldReputation = static_cast<int16_t>(std::max(0, current - m_random.between(300, 3000)));
    part.currentAbility = p.ability;
    part.potentialAbility = p.potential;
    part.playingData = playingData;
    part.value = value;
    // Between 100 and 160 per cent of the value, so a fresh player's sale value is never lower
    // than his value.
    part.saleValue = roundTo(int64_t{value} * m_random.between(100, 160) / 100, 1000);

    part.block13Flag = static_cast<uint8_t>(m_random.percent(30));
    part.block14Flag = static_cast<uint8_t>(m_random.percent(20));
    // The lists of this block are drawn only when its flag is set; otherwise they keep their
    // defaults and use no draws.
    if (part.block14Flag) {
        part.block14Bits.resize(m_random.below(3));
        for (uint8_t& bits : part.block14Bits) bits = static_cast<uint8_t>(m_random.below(16));
        part.block14EntryFlags.resize(m_random.below(3));
        for (uint8_t& flag : part.block14EntryFlags) flag = static_cast<uint8_t>(m_random.below(2));
        part.block14TailFlag = static_cast<uint8_t>(m_random.below(2));
    }
    part.bookingTypes.resize(m_random.below(4));
    for (uint8_t& type : part.bookingTypes) type = static_cast<uint8_t>(m_random.below(5));
    part.block16Flag = static_cast<uint8_t>(m_random.percent(15));
    if (part.block16Flag) {
        part.block16Entries.resize(m_random.below(3));
        // Lists within a list: up to two inner ones, each with up to two flags, so empty ones
        // occur at both levels.
        for (std::vector<uint8_t>& inner : part.block16Entries) {
            inner.resize(m_random.below(3));
            for (uint8_t& flag : inner) flag = static_cast<uint8_t>(m_random.below(2));
        }
    }
    part.oldElements = static_cast<uint8_t>(m_random.below(3));
    return part;
}

fmwriter::StaffPartRecord RecordWriter::staffPart(const PersonPlan& p, int32_t nonPlayingData) {
    fmwriter::StaffPartRecord part;
    // The order is fixed by position: ability and potential first, then two draws up to 10000 and
    // one up to 200.
    part.values = {p.ability, p.potential, static_cast<int16_t>(m_random.between(0, 10000)),
                   static_cast<int16_t>(m_random.between(0, 10000)),
                   static_cast<int16_t>(m_random.between(0, 200))};
    part.byteValue = static_cast<uint8_t>(m_random.below(20));
    part.nonPlayingData = nonPlayingData;
    return part;
}

// Builds the values in layers: low ratings everywhere, then the main and perhaps a second
// position, then attributes, the position's strengths and the feet. Later layers adjust or replace
// earlier ones, so their order matters, and the limits are applied at the very end.
fmwriter::PlayingDataRecord RecordWriter::playingData(const PersonPlan& p, int32_t index) {
    fmwriter::PlayingDataRecord r;
    const PositionShape& main = positionAt(p.position);
    for (int i = 0; i < RatingCount; ++i)
        r.values[static_cast<size_t>(i)] = static_cast<int8_t>(m_random.between(1, 6));
    // The first rating of a shape is its main one and gets at least 17, even for a second position
    // drawn from 11 to 17. Taking the larger value keeps a second position from lowering what the
    // main one set.
    auto rate = [&](const PositionShape& shape, int low, int high) {
        for (size_t i = 0; i < shape.ratings.size(); ++i) {
            const int rating = i == 0 ? m_random.between(std::max(low, 17), 20) : m_random.between(low, high);
            int8_t& value = r.values[static_cast<size_t>(shape.ratings[i])];
            value = static_cast<int8_t>(std::max<int>(value, rating));
        }
    };
    rate(main, 15, 20);
    const bool goalkeeper = p.position == GoalkeeperPosition;
    if (!goalkeeper && m_random.percent(35)) {
        const uint8_t second = pickPosition(m_random);
        // A drawn goalkeeper position is dropped and not redrawn, so fewer than 35 per cent of
        // outfield players get a second one.
        if (second != GoalkeeperPosition) rate(positionAt(second), 11, 17);
    }

    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        int value;
        if (storedRelative(byte, m_version)) {
            // Stored relative to ability: around 0 is ordinary for the player's level.
            const bool offRole = goalkeeper ? outfieldAttribute(byte) : goalkeepingAttribute(byte);
            // Attributes of the other kind of player land between -86 and -14, his own between -45
            // and 45, so the two groups overlap only a little.
            value = offRole ? m_random.bell(-50, 12) : m_random.bell(0, 15);
        } else {
            // Ability 150 gives a mean of 12 and a range of 3 to 21; the final clamp brings 21
            // back to 20.
            value = m_random.bell(9 + p.ability / 50, 3);
        }
        r.values[static_cast<size_t>(byte)] = static_cast<int8_t>(value);
    }
    for (int byte : main.strengths) {
        // The two scales differ in width, so a strength adds 30 on the relative one and 4 on the
        // one from 1 to 20.
        const int bonus = storedRelative(byte, m_version) ? 30 : 4;
        r.values[static_cast<size_t>(byte)] =
            static_cast<int8_t>(r.values[static_cast<size_t>(byte)] + bonus);
    }
    // Replaces whatever the loops above put into Penalties, so it has to follow them. For ability
    // 120 and a target of 11 it stores (110 - 120) / 2 = -5, and loading gives (120 - 10) / 10 =
    // 11 again.
    if (m_version < 235) {
        // Turned into (ability + 2 x stored) / 10 on loading: aim at a taker's score of about 11.
        const int target = std::clamp(m_random.bell(11, 3), 1, 20);
        r.values[Penalties] = static_cast<int8_t>(std::clamp((10 * target - p.ability) / 2, -100, 100));
    }
    const int foot = static_cast<int>(m_random.below(100));
    const int strong = m_random.between(15, 20);
    const int weak = foot < 5 ? m_random.between(14, 18) : m_random.between(2, 12);
    // Draws from 5 to 21 make the left foot the strong one and those from 22 on the right; below 5
    // both feet get the strong rating.
    r.values[LeftFoot] = static_cast<int8_t>(foot < 22 ? strong : weak);
    r.values[RightFoot] = static_cast<int8_t>(foot < 22 && foot >= 5 ? weak : strong);

    // The limits come last because the draws and bonuses above can pass them: a plain attribute
    // may reach 0 or 26 on the way. All interim values still fit the 8-bit field.
    for (int byte = FirstAttribute; byte <= LastAttribute; ++byte) {
        int8_t& value = r.values[static_cast<size_t>(byte)];
        value = static_cast<int8_t>(storedRelative(byte, m_version) ? std::clamp<int>(value, -100, 100)
                                                                   : std::clamp<int>(value, 1, 20));
    }
    r.rowID = index;
    r.uniqueID = PlayingDataIds + index;
    return r;
}

// Builds a small tree of filters that is the same in every world except for the home nation's name
// and two random counts. Between them the rules cover no values, several values and nested ones.
fmwriter::HumanManagerPrefixRecord RecordWriter::savedFilters(const QString& managerName) {
    using fmwriter::FilterRecord;
    using fmwriter::RuleRecord;
    using fmwriter::TypedValueRecord;
    // Needs at least one nation in the plan.
    const QString home = m_nations.front().name;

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
    layout.shortEntries = static_cast<uint8_t>(m_random.below(4));
    // Filters with children carry "tslf" and those without carry "tlif". The deepest branch has
    // three levels: "slft", "tsln" and the clubs filter.
    layout.filters = {FilterRecord{"lflp", "tslf", {youngStrikers, notes}},
                    FilterRecord{"slft", "tslf", {players, FilterRecord{"tsln", "tslf", {clubs}}}},
                    FilterRecord{"swen", "tlif", {}, QStringLiteral("News"), QString(), false, {}}};
    layout.longEntries = static_cast<uint8_t>(m_random.below(3));
    return layout;
}

// Puts together one person's record. The three row numbers are those the caller set aside in the
// other tables, or NoRecord where the role has no such part.
fmwriter::PersonRecord RecordWriter::person(int32_t index, int32_t personData, int32_t playingData,
                                            int32_t nonPlayingData) {
    const PersonPlan& p = m_people[static_cast<size_t>(index)];
    const RoleKind& kind = kindOf(p.role);
    fmwriter::PersonRecord r;
    r.recordType = kind.recordType;
    r.rowId = index;
    r.uniqueId = PersonIds + index;
    // A person without a person part holds his names as text, not as rows of the name tables, and
    // gets no contracts, birthday or team.
    if (!kind.personPart) {
        r.retiredName = m_firstNames[m_random.below(static_cast<uint32_t>(m_firstNames.size()))];
        r.retiredOtherName = m_secondNames[m_random.below(static_cast<uint32_t>(m_secondNames.size()))];
        r.virtualPlayerX = m_random.percent(30) ? -m_random.between(1, 1000) : m_random.between(0, 1000);
        return r;
    }

    // The name tables must not be empty: below(0) returns 0, which would refer to a row that does
    // not exist.
    r.firstName = static_cast<int32_t>(m_random.below(static_cast<uint32_t>(m_firstNames.size())));
    r.secondName = static_cast<int32_t>(m_random.below(static_cast<uint32_t>(m_secondNames.size())));
    r.commonName = kind.player && m_random.percent(5)
                       ? static_cast<int32_t>(m_random.below(static_cast<uint32_t>(m_commonNames.size())))
                       : NoRecord;
    // The planned age is the one reached within the game year. Somebody planned as 20 and born on
    // day 300 is still 19 on day 180.
    r.dateOfBirth = {static_cast<uint16_t>(m_random.between(0, 364)), static_cast<uint16_t>(gameYear - p.age)};
    r.nation = p.nation;
    r.caps = p.caps;
    r.internationalGoals = p.goals;
    // The chance is drawn ahead of the age test, so the draw is used up for the young too.
    if (m_random.percent(20) && p.age > 18) {
        r.otherTeam = static_cast<int32_t>(m_random.below(static_cast<uint32_t>(m_teams.size())));
        r.otherTeamValue = static_cast<uint8_t>(m_random.below(4));
        r.otherTeamDate = pastDate(1, 5);
    } else {
        r.otherTeamDate = NoDate;
    }
    r.team = p.team;
    r.teamValue = static_cast<uint8_t>(m_random.below(4));
    // Nobody joins further back than age 16 allows, with a limit of eight years: a 19-year-old
    // joined at most three years ago.
    r.dateJoinedClub =
        p.club != NoRecord || p.team != NoRecord ? pastDate(0, std::clamp(p.age - 16, 0, 8)) : NoDate;
    r.personData = personData;
    r.skippedArrayCount = static_cast<uint8_t>(m_random.below(3));
    r.skippedWordArrayCount = static_cast<uint16_t>(m_random.below(3));
    r.labels.clear();
    if (m_random.percent(3)) r.labels.push_back(QStringLiteral("Scouted"));
    if (m_random.percent(7)) {
        r.otherNationsFlag = 1;
        r.otherNations.push_back({2, 9, randomNation(m_plan, m_random, p.nation)});
        if (m_random.percent(30))
            r.otherNations.push_back({static_cast<uint8_t>(m_random.percent(50) ? 1 : 2), 3, 0});
    } else if (m_random.percent(2)) {
        // Sets the flag with no entries behind it, so a set flag does not promise a filled list.
        r.otherNationsFlag = 1;
    }

    // Worked out once and handed to both contracts and player part, so wage, clause fees and value
    // agree.
    const int32_t playerValue = kind.player ? value(p) : 0;
    fillContracts(r, p, playerValue);
    if (kind.player) r.playerPart = playerPart(p, playingData, playerValue);
    if (kind.staff) r.staffPart = staffPart(p, nonPlayingData);
    // Uses the name rows drawn above, so the manager's filters carry the same name as his person
    // record.
    if (p.role == Role::HumanManager)
        r.humanManager = savedFilters(m_firstNames[static_cast<size_t>(r.firstName)] + ' ' +
                                      m_secondNames[static_cast<size_t>(r.secondName)]);
    return r;
}

// Fills four tables in one walk over the people. Each table opens with its count, so the roles are
// counted first; the flags add up as 0 or 1.
void RecordWriter::writePeopleTables(fmwriter::GameTables& tables) {
    int32_t personDataCount = 0, playingDataCount = 0, nonPlayingDataCount = 0;
    for (const PersonPlan& p : m_people) {
        personDataCount += kindOf(p.role).personPart;
        playingDataCount += kindOf(p.role).player;
        nonPlayingDataCount += kindOf(p.role).staff;
    }
    ByteWriter people, personData, playingDataBytes, nonPlayingData;
    people.reserve(int64_t{480} * static_cast<int64_t>(m_people.size()) + 4096);
    personData.reserve(int64_t{17} * personDataCount + 4);
    playingDataBytes.reserve(int64_t{89} * playingDataCount + 4);
    nonPlayingData.reserve(int64_t{43} * nonPlayingDataCount + 4);
    people.S32(static_cast<int32_t>(m_people.size()));
    personData.S32(personDataCount);
    playingDataBytes.S32(playingDataCount);
    nonPlayingData.S32(nonPlayingDataCount);

    // Rows in the other tables are dense: if persons 0 and 2 are players and person 1 is not, they
    // get playing data rows 0 and 1.
    int32_t nextPersonData = 0, nextPlayingData = 0, nextNonPlayingData = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(m_people.size()); ++i) {
        const PersonPlan& plan = m_people[static_cast<size_t>(i)];
        const RoleKind& kind = kindOf(plan.role);
        const int32_t personDataIndex = kind.personPart ? nextPersonData++ : NoRecord;
        const int32_t playingDataIndex = kind.player ? nextPlayingData++ : NoRecord;
        const int32_t nonPlayingDataIndex = kind.staff ? nextNonPlayingData++ : NoRecord;

        fmwriter::PersonRecord record = person(i, personDataIndex, playingDataIndex, nonPlayingDataIndex);
        fmwriter::PersonDataRecord data;
        if (kind.personPart) {
            for (int8_t& value : data.attributes)
                value = static_cast<int8_t>(std::clamp(m_random.bell(11, 3), 1, 20));
            data.rowID = personDataIndex;
            data.uniqueID = PersonDataIds + personDataIndex;
        }
        fmwriter::PlayingDataRecord playing;
        if (kind.player) playing = playingData(plan, playingDataIndex);
        // Runs once the person's data is drawn and before any of it is written. The advance uses
        // its own generator, so the draws for the people after this one stay the same.
        if (m_advance.active()) advancePerson(i, record, playing, data);

        people.U8(record.recordType);
        fmwriter::writePerson(people, record, m_version);
        // The test uses the planned role, not the record's type. A player who has just retired
        // still writes his rows, which keeps the counts at the head of each table and the rows of
        // later people right.
        if (kind.personPart) {
            // The rows of these three tables open with a fixed byte 0 where the other tables write
            // a record type.
            personData.U8(0);
            fmwriter::writePersonData(personData, data);
        }
        if (kind.player) {
            playingDataBytes.U8(0);
            fmwriter::writePlayingData(playingDataBytes, playing);
        }
        if (kind.staff) {
            fmwriter::NonPlayingDataRecord staffData;
            for (uint8_t& value : staffData.values) value = static_cast<uint8_t>(m_random.between(1, 20));
            staffData.rowID = nonPlayingDataIndex;
            staffData.uniqueID = NonPlayingDataIds + nonPlayingDataIndex;
            nonPlayingData.U8(0);
            fmwriter::writeNonPlayingData(nonPlayingData, staffData);
        }
    }
    tables.people = people.data();
    tables.personData = personData.data();
    tables.playingData = playingDataBytes.data();
    tables.nonPlayingData = nonPlayingData.data();
}

// Handles four cases in turn: youth intake, retiring players, people who are not players, and
// players who develop. The records are changed in place.
void RecordWriter::advancePerson(int32_t index, fmwriter::PersonRecord& record,
                                 fmwriter::PlayingDataRecord& playing, fmwriter::PersonDataRecord& personality) {
    const PersonPlan& plan = m_people[static_cast<size_t>(index)];
    // Newcomers were planned for the later date already, so only their joining date needs
    // changing.
    if (index >= m_advance.firstNewPerson()) {
        record.dateJoinedClub = m_advance.joinedSince(m_gameDay);
        return;
    }
    if (m_advance.retires(index)) {
        // Starting from an empty record drops contracts, team and player part together. Row and
        // unique id are carried over, so the person stays in place and can be recognised; the name
        // rows become text.
        fmwriter::PersonRecord retired;
        retired.recordType = kindOf(Role::Retired).recordType;
        retired.retiredName = m_firstNames[static_cast<size_t>(record.firstName)];
        retired.retiredOtherName = m_secondNames[static_cast<size_t>(record.secondName)];
        retired.rowId = record.rowId;
        retired.uniqueId = record.uniqueId;
        record = retired;
        return;
    }
    if (!kindOf(plan.role).player) return;
    // Read here because part.value is overwritten below, and the sale value is scaled by the ratio
    // of the two.
    const int32_t valueBefore = record.playerPart.value;
    const WorldAdvance::Development development =
        m_advance.develop(record, playing, personality, m_version, m_gameDay);
    // A copy lets value() apply the usual formula to the new ability, potential and age without
    // touching the plan.
    PersonPlan later = plan;
    later.ability = development.ability;
    later.potential = development.potential;
    later.age = development.age;
    fmwriter::PlayerPartRecord& part = record.playerPart;
    part.value = value(later);
    // Keeps the ratio of sale value to value: 3600000 against 3000000 becomes 2400000 when the
    // value falls to 2000000. The max() rules out a division by zero.
    part.saleValue = roundTo(int64_t{part.saleValue} * part.value / std::max(1, valueBefore), 1000);
    m_advance.renewContracts(record, m_gameDay);
}

// Clubs, nations and people draw random values, in that order. Swapping these calls gives another
// world for the same seed.
fmwriter::GameTables RecordWriter::tables() {
    const auto firstNames = static_cast<int32_t>(m_firstNames.size());
    const auto secondNames = static_cast<int32_t>(m_secondNames.size());
    fmwriter::GameTables tables;
    tables.clubs = clubTable();
    tables.competitions = competitionTable();
    tables.nations = nationTable();
    // The three name tables share one range of ids: with 3 first and 5 second names, the common
    // names start at 400008.
    tables.firstNames = nameTable(m_firstNames, NameIds);
    tables.secondNames = nameTable(m_secondNames, NameIds + firstNames);
    tables.commonNames = nameTable(m_commonNames, NameIds + firstNames + secondNames);
    tables.teams = teamTable();
    writePeopleTables(tables);
    return tables;
}

// Rewrites every name of the plan by its position in its table, so the random draws and with them the
// rest of the world stay as they are.
void makeNamesHard(WorldPlan& plan) {
    using Rewrite = QString (*)(const QString&);
    static const Rewrite rewrites[] = {
        [](const QString& name) { return name; },
        [](const QString& name) { return name.toUpper(); },
        [](const QString& name) { return name.toLower(); },
        [](const QString& name) { return QStringLiteral("O'") + name; },
        [](const QString& name) { return QStringLiteral("O\u2019") + name; },
        [](const QString& name) { return name + QStringLiteral("-") + name.left(3); },
        [](const QString& name) { return QStringLiteral("  ") + name + QStringLiteral(" de la"); },
        [](const QString& name) { return QStringLiteral("\u00D6") + name.mid(1); },
        [](const QString& name) { return QStringLiteral("\u00F8") + name.mid(1) + QStringLiteral("\u00DF"); },
        [](const QString&) { return QString(); },
        [](const QString& name) { return QStringLiteral("\u0130") + name.mid(1).toLower(); },
        [](const QString& name) { return QStringLiteral("\u0416\u0443\u043A ") + name; },
        [](const QString& name) { return QStringLiteral("\u7530\u4E2D") + name.left(2); },
        [](const QString& name) { return QStringLiteral("\u0391\u03B8 ") + name.toCaseFolded(); },
    };
    constexpr size_t count = sizeof rewrites / sizeof rewrites[0];
    // There are 14 rewrites, applied in turn: names 0, 14 and 28 stay as they are and names 9 and
    // 23 become empty. Tables keep their length, so rows drawn later mean the same position, but
    // names need not stay unique.
    for (std::vector<QString>* table : {&plan.firstNames, &plan.secondNames, &plan.commonNames})
        for (size_t i = 0; i < table->size(); ++i) (*table)[i] = rewrites[i % count]((*table)[i]);
}

}  // namespace

// Checks the options before anything is drawn and throws std::invalid_argument when one is out of
// range. The same options give the same bytes.
GeneratedWorld generateWorld(const WorldOptions& options) {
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
    if (options.advanceDays < 0 || options.advanceDays > MaximumAdvance)
        throw std::invalid_argument(
            QStringLiteral("the days to advance must lie between 0 and %1").arg(MaximumAdvance).toStdString());
    // Unsigned, so a large seed simply wraps. The constants differ from those in WorldAdvance,
    // which keeps the two sequences apart for one seed.
    Random random(options.seed * 0x2545F4914F6CDD1Dull + 0x5EEDull);
    WorldPlan plan = planWorld(options.people, random);
    // Has to precede the record writer, which also copies names as text for retired people and the
    // manager's filters.
    if (options.hardNames) makeNamesHard(plan);
    WorldAdvance advance(options.advanceDays, options.seed);
    // Called for 0 days too, where it only sets up its bookkeeping and leaves the plan alone.
    advance.changePlan(plan);
    fmwriter::GameTables tables = RecordWriter(plan, options.version, random, advance).tables();
    const fmwriter::StoredDate gameDate = advance.gameDate(plan.gameDay);

    fmwriter::GameDatabaseOptions database;
    database.version = options.version;
    database.gameDay = gameDate.day;
    database.gameYear = gameDate.year;
    // One for every 2000 people, at least 2 and at most 40: 10000 people give 5.
    database.skippedRecords = std::clamp(options.people / 2000, 2, 40);
    const QByteArray databaseBytes = fmwriter::gameDatabase(tables, database);
    // Lets go of the tables once the database holds their contents, so that both are not kept
    // while the save file is put together.
    tables = {};

    ByteWriter setup;
    setup.filler(300);
    fmwriter::SaveGameWriter game;
    // Leaves 4096 bytes on top of the database for the small entries around it.
    game.reserve(databaseBytes.size() + 4096);
    // Entries are added in this order, with the same 300 filler bytes serving as both small files
    // around the game info and the database.
    game.addKind0Entry()
        .addFile(QStringLiteral("game_setup"), QStringLiteral(".cfg"), setup.data())
        .addKind1Entry()
        .addGameInfo(fmwriter::gameInfo(plan.gameId))
        .addGameDatabase(databaseBytes)
        .addFile(QStringLiteral("manager_log"), QStringLiteral(".dat"), setup.data());

    GeneratedWorld world;
    world.saveGame = game.data();
    WorldSummary& s = world.summary;
    s.databaseVersion = options.version;
    s.gameDay = gameDate.day;
    s.gameYear = gameDate.year;
    s.gameID = plan.gameId;
    // Counted after the advance changed the plan, so the youth intake is included.
    s.clubs = static_cast<int32_t>(plan.clubs.size());
    s.competitions = static_cast<int32_t>(plan.competitions.size());
    s.nations = static_cast<int32_t>(plan.nations.size());
    s.firstNames = static_cast<int32_t>(plan.firstNames.size());
    s.secondNames = static_cast<int32_t>(plan.secondNames.size());
    s.commonNames = static_cast<int32_t>(plan.commonNames.size());
    s.teams = static_cast<int32_t>(plan.teams.size());
    s.people = static_cast<int32_t>(plan.people.size());
    for (const PersonPlan& p : plan.people) {
        // Follows the planned roles, as writePeopleTables() does, so the totals match the table
        // counts even for players who retired.
        s.personData += kindOf(p.role).personPart;
        s.playingData += kindOf(p.role).player;
        s.nonPlayingData += kindOf(p.role).staff;
        s.players += kindOf(p.role).player;
    }
    // Retired players keep their role in the plan and were counted above: 500 rows of playing data
    // with 12 retired leave 488 players.
    s.players -= advance.retiredCount();
    return world;
}

QString summaryText(const WorldSummary& s) {
    // gameDay counts from 0, so adding it to 1 January gives the date without a correction.
    const QDate date = QDate(s.gameYear, 1, 1).addDays(s.gameDay);
    struct Line {
        const char* name;
        int64_t value;
    };
    const Line counts[] = {
        {"Clubs", s.clubs},
        {"Competitions", s.competitions},
        {"Nations", s.nations},
        {"FirstNames", s.firstNames},
        {"SecondNames", s.secondNames},
        {"CommonNames", s.commonNames},
        {"Teams", s.teams},
        {"People", s.people},
        {"PersonData", s.personData},
        {"PlayingData", s.playingData},
        {"NonPlayingData", s.nonPlayingData},
        {"Players", s.players},
    };
    QString text = QStringLiteral("DatabaseVersion: %1\nGameDate: %2\nGameID: %3\n")
                       .arg(s.databaseVersion)
                       .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                       .arg(s.gameID);
    // Prints in array order, one "Name: value" to a line, with every line ending in a line feed.
    for (const Line& line : counts)
        text += QStringLiteral("%1: %2\n").arg(QLatin1String(line.name)).arg(line.value);
    return text;
}

}  // namespace mkgame
