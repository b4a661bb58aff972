/*
 * Builds person records in memory, has the writer turn them into bytes for a given version, loads
 * these into a PersonContainer and checks what comes out. Loading leaves references as stored
 * positions; convertIndexes then takes the tables of a World, turns the positions into pointers,
 * rescales playing data and rates the players. A marker record behind the one under test shows
 * whether that one was read to its exact end. Linked people point into the World, so it has to
 * outlive them, and linking changes its playing data, so tests that compare attribute values build
 * a World of their own.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personkinds.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "support/errormessage.h"
#include "worldfixtures.h"
#include "writer/contractrecords.h"
#include "writer/namerecords.h"
#include "writer/persondatarecords.h"
#include "writer/personrecords.h"
#include "writer/worldrecords.h"

namespace varrow::test {
namespace {

using fmwriter::ByteWriter;
using fmwriter::ContractRecord;
using fmwriter::OtherNationalityEntry;
using fmwriter::PersonRecord;

const QString PersonCorrupt =
    QStringLiteral("Person data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n");

// The row ID is 100 above the unique ID, so reading the two in the wrong order would show: unique
// ID 55 goes with row ID 155. Fields not set here keep the defaults of PersonRecord.
PersonRecord person(uint8_t recordType, int32_t uniqueId = 1) {
    PersonRecord person;
    person.recordType = recordType;
    person.rowId = uniqueId + 100;
    person.uniqueId = uniqueId;
    return person;
}

// A youth player put after the record under test: it loads right only if that record ended where
// its layout says.
PersonRecord marker() {
    return person(8, 4242);
}

// A person part with nothing in its counted blocks.
PersonRecord bare(uint8_t recordType) {
    PersonRecord record = person(recordType);
    record.skippedArrayCount = 0;
    record.skippedWordArrayCount = 0;
    record.labels = {};
    return record;
}

// A plain function for each class, so that a table of cases can hold it as a function pointer. It
// is also true for classes derived from T, and false for null.
template <class T>
bool is(const DatabaseRecord* record) {
    return dynamic_cast<const T*>(record) != nullptr;
}

// Contract type 0 loads as a FullContract and 1 as a LoanContract. The employer is a position: the
// linking test pairs team container type 0 with a club and 1 with a nation, and container type 2
// ends the load with an error.
ContractRecord contract(uint8_t contractType, uint8_t teamContainerType = 0, int32_t employer = 0) {
    ContractRecord contract;
    contract.contractType = contractType;
    contract.teamContainerType = teamContainerType;
    contract.employer = employer;
    return contract;
}

// Every field of the person part set, and every counted block holding something.
PersonRecord rich(uint8_t recordType, int32_t uniqueId) {
    PersonRecord p = person(recordType, uniqueId);
    p.firstName = 1;
    p.secondName = 0;
    p.commonName = 1;
    p.dateOfBirth = {45, 1983};
    p.nation = 1;
    p.caps = 37;
    // 250 and 0xC3 lie above 127 and the day 300 above 255, so a field read with the wrong sign or
    // width gives another number; 250 as a signed byte would be -6.
    p.internationalGoals = 250;
    p.otherTeam = 0;
    p.otherTeamValue = 0xC3;
    p.otherTeamDate = {300, 2001};
    p.team = 1;
    p.teamValue = 7;
    p.dateJoinedClub = {10, 2004};
    p.personData = 1;
    // The skipped arrays, labels, clauses and second contracts are not compared by the tests; a
    // wrong length in one of them shows when the fields behind it or the marker come out wrong.
    p.skippedArrayCount = 3;
    ContractRecord full = contract(0, 0, 1);
    full.clauses = {{0, 500000}, {9, 75000}};
    p.contracts = {full, contract(1, 1, 0)};
    p.secondContracts = {contract(2), contract(5, 1, 1)};
    p.otherNationsFlag = 1;
    // Only the first entry has kind 2 and sub-kind 9, so a reader that keeps the right ones ends
    // with a count of 1, not 3.
    p.otherNations = {{2, 9, 0}, {1, 9, 0}, {2, 4, 0}};
    p.skippedWordArrayCount = 5;
    p.labels = {"", QStringLiteral("Ärger"), "x"};
    p.playerPart.currentAbility = 133;
    p.playerPart.potentialAbility = 170;
    p.playerPart.bookingTypes = {1, 3};
    p.staffPart.values = {1, -2, 3, -4, 5};
    p.staffPart.byteValue = 0x5C;
    p.humanManager.name = QStringLiteral("Boss");
    return p;
}

// writePerson leaves out the record type byte, so a caller adds it when working out a file
// position. Type 8 with empty blocks at version 203 gives 71 + 1 + 8 = 80.
int64_t sizeOf(const PersonRecord& person, int16_t version) {
    ByteWriter out;
    fmwriter::writePerson(out, person, version);
    return out.size();
}

// The people are loaded but not linked: their reference pointers stay null until the caller runs
// convertIndexes, or resolveReferences on a single person.
std::unique_ptr<PersonContainer> loadPeople(const std::vector<PersonRecord>& people, int16_t version) {
    auto table = std::make_unique<PersonContainer>();
    loadTable(*table, people, version, fmwriter::writePerson);
    return table;
}

QString loadError(const std::vector<PersonRecord>& people, int16_t version) {
    return test::errorMessage<LoadError>([&] { loadPeople(people, version); });
}

template <class Table, class Record>
void loadPlain(Table& table, const std::vector<Record>& records, void (*write)(ByteWriter&, const Record&)) {
    ByteWriter out;
    fmwriter::writePlainTable(out, records, write);
    table.loadFromStream(*streamOver(out.data()), 241);
}

// Two records in each of the nine tables people refer to.
struct World {
    static constexpr int16_t version = 241;

    explicit World(const fmwriter::PlayingDataRecord& playing = {}) {
        const auto names = [](const char* a, const char* b) {
            return std::vector{fmwriter::NameRecord{0, a, 0, 1}, fmwriter::NameRecord{0, b, 1, 2}};
        };
        loadTable(firstNames, names("Ada", "Bo"), version, fmwriter::writeName);
        loadTable(secondNames, names("Cole", "Dunn"), version, fmwriter::writeName);
        loadTable(commonNames, names("Edo", "Fifi"), version, fmwriter::writeName);
        loadTable(nations, std::vector<fmwriter::NationRecord>(2), version, fmwriter::writeNation);
        loadTable(clubs, std::vector<fmwriter::ClubRecord>(2), version, fmwriter::writeClub);
        loadTable(teams, std::vector<fmwriter::TeamRecord>(2), version, fmwriter::writeTeam);
        fmwriter::PersonDataRecord personRecord;
        personRecord.attributes = {14, 9, 17, 12, 15, 11, 8, 3};
        loadPlain(personData, std::vector{personRecord, personRecord}, &fmwriter::writePersonData);
        loadPlain(playingData, std::vector{playing, playing}, &fmwriter::writePlayingData);
        loadPlain(nonPlayingData, std::vector<fmwriter::NonPlayingDataRecord>(2),
                  &fmwriter::writeNonPlayingData);
    }

    // The order is that of the members of PersonLinkTables. The three name tables have one type,
    // so the compiler accepts them swapped; the linking test would show it. Linking rescales
    // playing data through these tables even though the World is const.
    PersonLinkTables links() const {
        return {firstNames, secondNames, playingData, nonPlayingData, clubs,
                personData, teams,       nations,     commonNames};
    }

    NameContainer firstNames, secondNames, commonNames;
    NationContainer nations;
    ClubContainer clubs;
    TeamContainer teams;
    PersonDataContainer personData;
    PlayingDataContainer playingData;
    NonPlayingDataContainer nonPlayingData;
};

}  // namespace

// A person part with empty blocks is 71 bytes, then 4 bytes from version 231 on, then 1 byte (2 from
// version 241 on), then the base pair.
TEST(PersonPart, TailFollowsTheVersion) {
    struct Case {
        int16_t version;
        int64_t size;
    };
    // The versions stand on both sides of each change: 230 gives 71 + 1 + 8 = 80, 231 adds 4 for
    // 84, and 241 adds the second tail byte for 85.
    const Case cases[] = {{203, 80}, {230, 80}, {231, 84}, {240, 84}, {241, 85}, {244, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The size is checked against a number first, because a writer and a loader sharing one
        // mistake would still agree with each other.
        ASSERT_EQ(sizeOf(bare(8), c.version), c.size) << "the writer disagrees with the layout";
        const auto people = loadPeople({bare(8), marker()}, c.version);
        ASSERT_EQ(people->count(), 2);
        EXPECT_EQ(people->byIndex(0)->uniqueID, 1);
        EXPECT_EQ(people->byIndex(0)->rowID, 101);
        EXPECT_EQ(people->byIndex(1)->uniqueID, 4242);
    }
}

// Every type that ends with a person part, on both sides of each version condition of that part: the
// parts ahead of it in their order, the fields of all parts, and the end of the record.
TEST(PersonRecords, EachTypeReadsItsPartsInOrder) {
    struct Kind {
        uint8_t recordType;
        bool playerPart, staffPart, prefix;
        // Bytes of the record outside the shared parts: type 4 has 24 before its person part, type
        // 3 has 2 after it.
        int64_t lead, trail;
        bool (*isClass)(const DatabaseRecord*);
    };
    // clang-format off
    const Kind kinds[] = {
        // type  player  staff  prefix  lead  trail  class
        {1,      false,  true,  false,  0,    0,     is<NonPlayer>},
        {2,      true,   false, false,  0,    0,     is<Player>},
        {3,      true,   true,  false,  0,    2,     is<PlayerNonPlayer>},
        {4,      false,  false, false,  24,   0,     is<Official>},
        {8,      false,  false, false,  0,    0,     is<YouthPlayer>},
        {9,      false,  true,  true,   0,    0,     is<HumanNonPlayer>},
    };
    // clang-format on
    for (int16_t version : {203, 230, 231, 240, 241, 244}) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(k.recordType));
            const PersonRecord record = rich(k.recordType, 77);

            // The parts are written again one by one to get their total size. Only sizes are
            // compared here; a wrong order shows in the field checks below.
            ByteWriter parts;
            if (k.prefix) fmwriter::writeHumanManagerPrefix(parts, record.humanManager, version);
            if (k.playerPart) fmwriter::writePlayerPart(parts, record.playerPart, version);
            if (k.staffPart) fmwriter::writeStaffPart(parts, record.staffPart);
            fmwriter::writePersonPart(parts, record, version);
            ASSERT_EQ(sizeOf(record, version), k.lead + parts.size() + k.trail);

            const auto people = loadPeople({record, marker()}, version);
            ASSERT_EQ(people->count(), 2);
            EXPECT_EQ(people->byIndex(1)->uniqueID, 4242);
            EXPECT_TRUE(k.isClass(people->byIndex(0)));
            Person* p = people->person(0);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->rowID, 177);
            EXPECT_EQ(p->uniqueID, 77);
            EXPECT_EQ(p->dateOfBirth.day, 45);
            EXPECT_EQ(p->dateOfBirth.year, 1983);
            EXPECT_EQ(p->caps, 37);
            EXPECT_EQ(p->internationalGoals, 250);
            EXPECT_EQ(p->otherTeamValue, 0xC3);
            EXPECT_EQ(p->otherTeamDate.day, 300);
            EXPECT_EQ(p->otherTeamDate.year, 2001);
            EXPECT_EQ(p->teamValue, 7);
            EXPECT_EQ(p->dateJoinedClub.day, 10);
            EXPECT_EQ(p->dateJoinedClub.year, 2004);
            ASSERT_EQ(p->contracts.count(), 2);
            EXPECT_NE(dynamic_cast<const FullContract*>(p->contracts.item(0)), nullptr);
            EXPECT_EQ(p->contracts.item(0)->employerIndex, 1);
            EXPECT_NE(dynamic_cast<const LoanContract*>(p->contracts.item(1)), nullptr);
            EXPECT_EQ(p->otherNations.count(), 1);

            // Each view is null for a type without that part: type 2 has only the first, types 1
            // and 9 only the second, type 3 both, types 4 and 8 neither.
            PlayerView* player = p->asPlayer();
            StaffView* staff = p->asNonPlayer();
            ASSERT_EQ(player != nullptr, k.playerPart);
            ASSERT_EQ(staff != nullptr, k.staffPart);
            if (player) {
                EXPECT_EQ(player->playerData()->currentAbility, 133);
                EXPECT_EQ(player->playerData()->potentialAbility, 170);
            }
            if (staff) {
                // The extra parentheses keep the commas of the array type and its values from
                // splitting the macro's arguments.
                EXPECT_EQ(staff->nonPlayerData()->values, (std::array<int16_t, 5>{1, -2, 3, -4, 5}));
                EXPECT_EQ(staff->nonPlayerData()->byteValue, 0x5C);
            }
        }
    }
}

// Types 5 to 7 hold only the base pair; what lies before it depends on the version and, for type 7, on
// the sign of its first number.
TEST(PersonRecords, PlaceholdersAtTheirVersionBoundaries) {
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    struct Case {
        uint8_t recordType;
        int16_t version;
        // Matters for type 7 only, and there only by its sign. At 236 and 237 the size is 14 and
        // 17 for either sign; from 238 a negative number brings 4 more bytes, 21 against 17, and
        // 241 adds one to both, 22 against 18. Zero counts as not negative.
        int32_t x;
        int64_t size;
    };
    // Type 5: the two strings take 20 + 12 bytes.
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    // clang-format off
    const Case cases[] = {
        {5, 203,  0,   42}, {5, 240,  0,   42}, {5, 241, 0, 43}, {5, 244, 0, 43},
        {6, 203,  0,   9},  {6, 240,  0,   9},  {6, 241, 0, 10}, {6, 244, 0, 10},
        {7, 203, -1,   14}, {7, 236, -1,   14}, {7, 236, 0, 14},
        {7, 237, -1,   17}, {7, 237,  0,   17},
        {7, 238, -1,   21}, {7, 238,  0,   17}, {7, 238, 1, 17},
        {7, 240,  min, 21}, {7, 240,  5,   17},
        {7, 241, -1,   22}, {7, 241,  0,   18},
        {7, 244, -7,   22}, {7, 244,  max, 18},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << int(c.recordType) << ", version " << c.version << ", x " << c.x);
        PersonRecord record = person(c.recordType, 55);
        record.virtualPlayerX = c.x;
        ASSERT_EQ(sizeOf(record, c.version), c.size) << "the writer disagrees with the layout";

        const auto people = loadPeople({record, marker()}, c.version);
        ASSERT_EQ(people->count(), 2);
        const DatabaseRecord* read = people->byIndex(0);
        EXPECT_EQ(read->rowID, 155);
        EXPECT_EQ(read->uniqueID, 55);
        // person gives null for a record that isn't a Person, while byIndex and findByUniqueID
        // still return it; code that walks the table by index has to expect both.
        EXPECT_EQ(people->person(0), nullptr) << "a placeholder is no person";
        EXPECT_EQ(people->byIndex(1)->uniqueID, 4242);
        EXPECT_EQ(people->findByUniqueID(55), read);
    }
}

TEST(PersonRecords, UnknownRecordTypeEndsTheLoad) {
    // The tests above load types 1 to 9, so 0 and 10 are the nearest values outside, and 255 is
    // the largest a byte holds.
    for (uint8_t recordType : {0, 10, 255}) {
        SCOPED_TRACE(int(recordType));
        const PersonRecord first = person(2);
        // The load stops right after the second type byte: 4 bytes for the record count, 1 for the
        // first type, the first record, and 1 for the second type.
        const int64_t position = 4 + 1 + sizeOf(first, 230) + 1;
        EXPECT_EQ(
            loadError({first, person(recordType)}, 230),
            QStringLiteral("Error Loading Entity Number: 1\r\nFile Position: %1\r\nDatabase Version: 230\r\n")
                    .arg(position) +
                PersonCorrupt + QStringLiteral("Record Type: %1").arg(recordType));
    }
}

// Each entry of the block takes 8 bytes; only kind 2 with sub-kind 9 names a nationality, and the
// flag counts as set whenever it is not 0.
TEST(PersonPart, OtherNationalitiesBlock) {
    struct Case {
        const char* name;
        uint8_t flag;
        std::vector<OtherNationalityEntry> entries;
        // The flag takes 1 byte; when it is set, a count byte and the entries follow. Two entries
        // give 1 + 1 + 2 * 8 = 18, six give 50.
        int64_t blockSize;
        // The positions kept, in file order. Of the six entries in the last case {2, 9, 0}, {2, 9,
        // -1} and {2, 9, 7} remain; {2, 5, 1} has another sub-kind and {9, 2, 1} has the two
        // numbers swapped. Positions aren't checked against the nation table at load.
        std::vector<int32_t> stored;
    };
    const Case cases[] = {
        {"flag 0", 0, {{2, 9, 1}}, 1, {}},
        {"flag 1, no entries", 1, {}, 2, {}},
        {"one nationality and another kind", 1, {{2, 9, 1}, {1, 9, 1}}, 18, {1}},
        {"every kind of entry",
         0x80,
         {{2, 9, 0}, {2, 5, 1}, {9, 2, 1}, {2, 9, -1}, {2, 9, 7}, {0, 0, 0}},
         50,
         {0, -1, 7}},
    };
    const World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PersonRecord record = person(8);
        record.otherNationsFlag = c.flag;
        record.otherNations = c.entries;
        // The plain record already has the flag byte, so the difference is one less than the
        // block: 18 - 1 = 17.
        ASSERT_EQ(sizeOf(record, 241) - sizeOf(person(8), 241), c.blockSize - 1);

        const auto people = loadPeople({record, marker()}, 241);
        ASSERT_EQ(people->count(), 2);
        EXPECT_EQ(people->byIndex(1)->uniqueID, 4242);
        Person* person = people->person(0);
        ASSERT_EQ(person->otherNations.count(), static_cast<int32_t>(c.stored.size()));
        for (int32_t i = 0; i < person->otherNations.count(); ++i)
            EXPECT_EQ(person->otherNations.storedIndex(i), c.stored[static_cast<size_t>(i)]);

        // Links a single person without the container's pass; -1 and 7 lie outside the two nations
        // of the World and give null.
        person->resolveReferences(world.links());
        for (int32_t i = 0; i < person->otherNations.count(); ++i)
            EXPECT_EQ(person->otherNations.get(i), world.nations.get(c.stored[static_cast<size_t>(i)])) << i;
    }
}

// The second list passes over an entry whose type names no contract as its type byte and 10 bytes;
// the first list rejects the same type, and the second rejects every other fault.
TEST(PersonPart, SecondContractListSkipsUnknownTypesOnly) {
    const QString ContractCorrupt = QStringLiteral(
        "Contract data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n");
    for (int16_t version : {212, 213, 244}) {
        SCOPED_TRACE(version);
        PersonRecord skipping = person(8);
        skipping.contracts = {contract(5)};
        // Types that name a contract stand among types that don't, so a skip of the wrong length
        // would put the next type byte in the wrong place.
        skipping.secondContracts = {contract(3), contract(0), contract(255),
                                    contract(1), contract(4), contract(2)};
        PersonRecord alone = person(8);
        alone.secondContracts = {contract(3)};
        // One type byte and the 10 bytes passed over; whatever an empty list takes is in both
        // records and drops out.
        ASSERT_EQ(sizeOf(alone, version) - sizeOf(person(8), version), 11);

        const auto people = loadPeople({skipping, alone, marker()}, version);
        ASSERT_EQ(people->count(), 3);
        EXPECT_EQ(people->person(0)->contracts.count(), 1);
        EXPECT_EQ(people->person(1)->contracts.count(), 0);
        EXPECT_EQ(people->byIndex(2)->uniqueID, 4242);

        PersonRecord rejected = person(8);
        // The good entry in front shows that the number in the message counts people, not
        // contracts: it stays 0 though the second contract is the bad one.
        rejected.contracts = {contract(0), contract(3)};
        const QString firstList = loadError({rejected, marker()}, version);
        EXPECT_TRUE(firstList.startsWith("Error Loading Entity Number: 0\r\n")) << firstList.toStdString();
        EXPECT_TRUE(firstList.endsWith(ContractCorrupt + "Contract Type: 3")) << firstList.toStdString();

        PersonRecord damaged = person(8);
        // Passing over type 3 doesn't loosen the checks on the next entry: its type is known, so
        // its team container type of 2 ends the load.
        damaged.secondContracts = {contract(3), contract(2, 2)};
        EXPECT_TRUE(
            loadError({damaged, marker()}, version).endsWith(ContractCorrupt + "Team Container Type: 2"));
    }
}

TEST(PersonContainer, PlayerListHoldsTypesTwoAndThreeInTableOrder) {
    // All nine types occur. Types 2 and 3 stand at positions 0, 2, 9 and 10 in mixed order, so a
    // list grouped by type would differ from one in table order.
    const uint8_t types[] = {3, 8, 2, 1, 4, 5, 6, 7, 9, 2, 3, 8};
    std::vector<PersonRecord> records;
    for (uint8_t type : types) records.push_back(person(type, static_cast<int32_t>(records.size()) + 1));
    const World world;
    const auto people = loadPeople(records, World::version);
    ASSERT_EQ(people->count(), 12);
    EXPECT_EQ(people->playerList.count(), 0) << "filled by the linking pass";

    QStringList status;
    std::vector<int32_t> progress;
    people->onStatus = [&](const QString& s) { status << s; };
    people->onProgress = [&](int32_t percent) { progress.push_back(percent); };
    people->convertIndexes(world.links());
    EXPECT_EQ(status, QStringList{"Converting People Indexes"});
    // One report for each record, player or not. The first is 1 of 12, 8.33 percent, given as 8.
    ASSERT_EQ(progress.size(), 12u);
    EXPECT_EQ(progress.front(), 8);
    EXPECT_EQ(progress.back(), 100);

    const std::vector<int32_t> playerPositions = {0, 2, 9, 10};
    ASSERT_EQ(people->playerList.count(), 4);
    for (size_t i = 0; i < playerPositions.size(); ++i)
        EXPECT_EQ(people->playerList.get(static_cast<int32_t>(i)), people->person(playerPositions[i])) << i;
    for (int32_t i = 0; i < people->count(); ++i) {
        Person* person = people->person(i);
        const bool listed =
            std::find(playerPositions.begin(), playerPositions.end(), i) != playerPositions.end();
        EXPECT_EQ(person != nullptr && person->asPlayer() != nullptr, listed) << i;
    }

    people->clear();
    EXPECT_EQ(people->count(), 0);
    // The list points at records of the table, so entries left in it after clear would point at
    // records that are gone.
    EXPECT_EQ(people->playerList.count(), 0);
}

// Every reference of a person, of his parts and of his contracts comes from its own table by its
// stored position; a position outside the table is nil, and nothing is linked before the pass.
TEST(PersonContainer, LinkingResolvesEveryReferenceOrLeavesItNil) {
    struct Refs {
        int32_t first, second, common, nation, otherTeam, team, personData, playing, nonPlaying, club,
            contractNation, otherNation;
    };
    struct Case {
        const char* name;
        Refs refs;
    };
    // The first two rows mirror each other: a reference that is 0 in one is 1 in the other, so a
    // link that took the same position every time would fail in one of them. 2 is the first
    // position past a table of two.
    const Case cases[] = {
        {"in range", {0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0}},
        {"in range, the other way", {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1}},
        {"one past the end", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"negative", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, std::numeric_limits<int32_t>::min()}},
    };
    const World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Refs& r = c.refs;
        PersonRecord record = person(3);
        record.firstName = r.first;
        record.secondName = r.second;
        record.commonName = r.common;
        record.nation = r.nation;
        record.otherTeam = r.otherTeam;
        record.team = r.team;
        record.personData = r.personData;
        record.playerPart.playingData = r.playing;
        record.staffPart.nonPlayingData = r.nonPlaying;
        record.contracts = {contract(0, 0, r.club), contract(1, 1, r.contractNation)};
        record.otherNationsFlag = 1;
        record.otherNations = {{2, 9, r.otherNation}};

        const auto people = loadPeople({record}, World::version);
        auto* person = dynamic_cast<PlayerNonPlayer*>(people->person(0));
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->firstName, nullptr);
        EXPECT_EQ(person->team, nullptr);
        EXPECT_EQ(person->personData, nullptr);
        EXPECT_EQ(person->m_playerData.playingData, nullptr);

        people->convertIndexes(world.links());
        EXPECT_EQ(person->firstName, world.firstNames.get(r.first));
        EXPECT_EQ(person->secondName, world.secondNames.get(r.second));
        EXPECT_EQ(person->commonName, world.commonNames.get(r.common));
        EXPECT_EQ(person->nation, world.nations.get(r.nation));
        EXPECT_EQ(person->otherTeam, world.teams.get(r.otherTeam));
        EXPECT_EQ(person->team, world.teams.get(r.team));
        EXPECT_EQ(person->personData, world.personData.get(r.personData));
        EXPECT_EQ(person->m_playerData.playingData, world.playingData.get(r.playing));
        EXPECT_EQ(person->m_nonPlayerData.nonPlayingData, world.nonPlayingData.get(r.nonPlaying));
        EXPECT_EQ(person->contracts.item(0)->employer, world.clubs.get(r.club));
        EXPECT_EQ(person->contracts.item(1)->employer, world.nations.get(r.contractNation));
        EXPECT_EQ(person->otherNations.get(0), world.nations.get(r.otherNation));
        // Equal pointers say nothing of the content, so one name is read as well: position 1 of
        // the first names is Bo.
        if (r.first == 1) {
            EXPECT_EQ(person->firstName->name, "Bo");
        }
    }
}

// The linking pass rescales a player's attributes and rates him right after: the rating is the one
// his converted attributes give, not the one of the stored values.
TEST(PersonContainer, ScoutRatingSeesThePlayersOwnRescaledAttributes) {
    fmwriter::PlayingDataRecord stored;
    stored.rating(static_cast<int>(PitchPosition::Attacker)) = 18;
    stored.rating(static_cast<int>(PitchPosition::Midfielder)) = 15;
    // With 40 and -20 in turn, rescaling changes the best rating, and the ASSERT_NE below needs
    // that to tell the two orders of work apart.
    for (int a = 0; a < fmwriter::PlayingDataRecord::attributes; ++a)
        stored.attribute(a) = static_cast<int8_t>(a % 2 == 0 ? 40 : -20);
    const World world(stored);

    PersonRecord record = person(2);
    record.playerPart.currentAbility = 150;
    record.playerPart.playingData = 1;
    record.personData = 1;
    const auto people = loadPeople({record, person(2, 2)}, World::version);
    people->convertIndexes(world.links());

    // The same player worked out by hand: his playing data rescaled once, then rated.
    PlayingDataContainer expectedData;
    // Loaded into a table of its own, so that converting it leaves the World's record untouched
    // and the two can be compared.
    loadPlain(expectedData, std::vector{stored}, &fmwriter::writePlayingData);
    PlayingData* converted = expectedData.get(0);
    PlayerData part;
    part.currentAbility = 150;
    part.playingData = converted;
    PlayerScoutRating unconverted;
    // Has to come before convertAttributes, which changes the values in place: part points at the
    // same object, so the two ratings differ only by the conversion.
    unconverted.calculate(world.personData.get(1), &part);
    converted->convertAttributes(150, World::version);
    PlayerScoutRating expected;
    expected.calculate(world.personData.get(1), &part);
    // If both ratings were equal, the checks below would pass whichever values the linking pass
    // had used.
    ASSERT_NE(expected.bestRating, unconverted.bestRating);

    auto* player = dynamic_cast<Player*>(people->person(0));
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->m_playerData.playingData, world.playingData.get(1));
    EXPECT_EQ(player->m_playerData.playingData->values, converted->values);
    const PlayerScoutRating& rating = player->m_scoutRating;
    EXPECT_EQ(rating.gkRating, expected.gkRating);
    EXPECT_EQ(rating.dRating, expected.dRating);
    EXPECT_EQ(rating.mRating, expected.mRating);
    EXPECT_EQ(rating.aRating, expected.aRating);
    EXPECT_EQ(rating.bestRating, expected.bestRating);
    EXPECT_EQ(rating.ratingText(), expected.ratingText());
}

// Two players sharing one playing data, at either end of a list long enough to be rated in halves:
// the first of them in table order rescales it with his ability, once, and each is rated from the
// values so rescaled with his own ability.
TEST(PersonContainer, SharedPlayingDataIsRescaledByItsFirstPlayerOnly) {
    fmwriter::PlayingDataRecord stored;
    stored.rating(static_cast<int>(PitchPosition::Defender)) = 17;
    for (int a = 0; a < fmwriter::PlayingDataRecord::attributes; ++a)
        stored.attribute(a) = static_cast<int8_t>(a % 3 == 0 ? 30 : -10);

    // Both orders are run: with one alone, a rule that the higher or the lower ability does the
    // rescaling could pass as well.
    for (const auto& [firstAbility, lastAbility] : {std::pair{150, 40}, std::pair{40, 150}}) {
        SCOPED_TRACE(firstAbility);
        // A new World for each run, because the previous run has rescaled the playing data in
        // place.
        const World world(stored);
        std::vector<PersonRecord> records;
        const auto sharer = [&](int16_t ability) {
            PersonRecord record = person(static_cast<uint8_t>(records.empty() ? 2 : 3));
            record.playerPart.currentAbility = ability;
            record.playerPart.playingData = 1;
            record.personData = 1;
            return record;
        };
        records.push_back(sharer(static_cast<int16_t>(firstAbility)));
        // Six players between the sharers make eight, so positions 0 and 7 fall in different
        // halves, 0 to 3 and 4 to 7.
        for (int i = 0; i < 6; ++i) records.push_back(person(2));
        records.push_back(sharer(static_cast<int16_t>(lastAbility)));
        const auto people = loadPeople(records, World::version);
        people->convertIndexes(world.links());

        PlayingDataContainer expectedData;
        loadPlain(expectedData, std::vector{stored}, &fmwriter::writePlayingData);
        PlayingData* converted = expectedData.get(0);
        // Converted once, with the first ability only; the last player's ability must leave no
        // trace in the values.
        converted->convertAttributes(static_cast<int16_t>(firstAbility), World::version);
        EXPECT_EQ(world.playingData.get(1)->values, converted->values);

        for (const auto& [position, ability] : {std::pair{0, firstAbility}, std::pair{7, lastAbility}}) {
            PlayerData part;
            // Both players are rated from the same converted values, but each with his own
            // ability: at position 7 in the first run that is 40, over values rescaled with 150.
            part.currentAbility = static_cast<int16_t>(ability);
            part.playingData = converted;
            PlayerScoutRating expected;
            expected.calculate(world.personData.get(1), &part);
            const PlayerScoutRating* rating = people->person(position)->asPlayer()->scoutRating();
            EXPECT_EQ(rating->bestRating, expected.bestRating) << position;
            EXPECT_EQ(rating->dRating, expected.dRating) << position;
            EXPECT_EQ(rating->ratingText(), expected.ratingText()) << position;
        }
    }
}

}  // namespace varrow::test
