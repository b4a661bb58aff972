/*
 * Writes clubs, nations, competitions, teams and names as bytes with the fmwriter helpers, loads
 * them through the real table classes and compares the result. The first tests cover layouts:
 * loadTable demands that the reader use up every byte, while the growth tests compare the writer's
 * sizes with figures worked out by hand, so that writer and reader cannot share the same mistake
 * unnoticed. Next come transfer-info blocks and damaged data, where the exact error text matters.
 * The LinkedWorld tests load all tables first and then run the convertIndexes passes, which turn
 * stored positions into pointers between records.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/base/errors.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/personname.h"
#include "core/model/team.h"
#include "core/model/transferinfos.h"
#include "core/records/recordrefs.h"
#include "worldfixtures.h"
#include "writer/namerecords.h"
#include "writer/worldrecords.h"

namespace varrow::test {
namespace {

using fmwriter::ByteWriter;

// Returns the positions as they were read, before any linking, so an invalid entry such as -1
// stays visible here, whereas item() on a linked list gives a null pointer for it.
std::vector<int32_t> StoredIndexes(const RecordRefs& list) {
    std::vector<int32_t> indexes;
    for (int32_t i = 0; i < list.count(); ++i) indexes.push_back(list.storedIndex(i));
    return indexes;
}

// ---------------------------------------------------------------------------------------------------
// Layouts: every field the reader keeps, in every version, and the growth each version condition adds.

TEST(ClubRecord, ReadsItsFieldsInEveryVersionAndShape) {
    // Four shapes in each of the 42 versions from 203 to 244 cover both record types and selectors
    // 0, 1 and 2. The values x and flag are written but not compared afterwards; for them the test
    // relies on loadTable finding no bytes left over.
    struct Shape {
        uint8_t recordType;
        uint8_t selector;
        int32_t x;
        uint8_t flag;
    };
    const Shape shapes[] = {{0, 0, 0, 0}, {0, 1, 7, 1}, {12, 2, -1, 3}, {12, 1, 0, 1}};
    for (int16_t version : allVersions()) {
        for (const Shape& shape : shapes) {
            // The casts to int matter because a uint8_t would be streamed as a character.
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(shape.recordType)
                                            << ", selector " << int(shape.selector));
            fmwriter::ClubRecord club;
            club.recordType = shape.recordType;
            club.selector = shape.selector;
            club.x = shape.x;
            club.flag = shape.flag;
            club.nation = 3;
            club.extraName1 = "Gunners";
            club.extraName2 = "";
            club.linkedPerson = 17;
            club.personListA = {4, -1};
            club.personListB = {8};
            club.owner.altName = "AFC";
            club.owner.name = "Arsenal";
            club.owner.teams = {2, 0, 9};
            club.owner.rowId = 41;
            club.owner.uniqueId = 5001;

            // No convertIndexes pass runs in this test, so the checks look at the raw indexes and
            // not at pointers.
            ClubContainer clubs;
            loadTable(clubs, std::vector{club}, version, fmwriter::writeClub);
            ASSERT_EQ(clubs.count(), 1);
            const Club* read = clubs.get(0);
            // The record type picks the class that is created: 12 gives a LeagueBodyClub, 0 a
            // plain Club.
            EXPECT_EQ(dynamic_cast<const LeagueBodyClub*>(read) != nullptr, shape.recordType == 12);
            EXPECT_EQ(read->nationIndex, 3);
            EXPECT_EQ(read->extraName1, "Gunners");
            EXPECT_EQ(read->extraName2, "");
            EXPECT_EQ(read->linkedPersonIndex, 17);
            EXPECT_EQ(StoredIndexes(read->personListA), (std::vector<int32_t>{4, -1}));
            EXPECT_EQ(StoredIndexes(read->personListB), (std::vector<int32_t>{8}));
            // A club's teams belong to container type 0, a nation's to type 1. TeamRecord uses the
            // same numbers to say which table its owner index refers to.
            EXPECT_EQ(read->teamContainerType, 0);
            EXPECT_EQ(read->altName, "AFC");
            EXPECT_EQ(read->name, "Arsenal");
            EXPECT_EQ(StoredIndexes(read->teams), (std::vector<int32_t>{2, 0, 9}));
            EXPECT_EQ(read->rowID, 41);
            EXPECT_EQ(read->uniqueID, 5001);
            EXPECT_EQ(clubs.findByUniqueID(5001), read);
        }
    }
}

// The writer's version conditions, held against the layout table by hand: bytes a record gains over
// the same record at version 203.
TEST(ClubRecord, GrowsWithTheVersionsTheLayoutNames) {
    // The cases sit on both sides of a version step, so a condition that is off by one version
    // shows up. For selector 1 the sums are 1 + 10 + 9 = 20 at 210, where the array is a count
    // byte and 8 bytes, then 37 at 212, 41 at 216, 46 at 218 and 66 at 234. Selector 0 shares the
    // first two steps, hence 37 at 226, and adds one byte at 227.
    struct Case {
        int16_t version;
        uint8_t selector;
        int64_t growth;
    };
    // Selector 1: flag part (1 + 10 + array of 2 x 4) from 210, owner's 17 from 212, then 4, 5 and 20.
    // Selector 0: the extra byte from 227.
    const Case cases[] = {
        {209, 1, 0},  {210, 1, 20}, {211, 1, 20}, {212, 1, 37}, {215, 1, 37}, {216, 1, 41}, {217, 1, 41},
        {218, 1, 46}, {233, 1, 46}, {234, 1, 66}, {244, 1, 66}, {226, 0, 37}, {227, 0, 38}, {244, 0, 38},
    };
    // Measures one bare record without the table around it. Subtracting the size at version 203
    // for the same selector cancels everything that does not depend on the version.
    const auto size = [](int16_t version, uint8_t selector, uint8_t recordType) {
        fmwriter::ClubRecord club;
        club.selector = selector;
        club.recordType = recordType;
        ByteWriter out;
        fmwriter::writeClub(out, club, version);
        return out.size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", selector " << int(c.selector));
        EXPECT_EQ(size(c.version, c.selector, 0) - size(203, c.selector, 0), c.growth);
    }
    // Record type 12 adds 9 bytes to an otherwise equal club.
    EXPECT_EQ(size(230, 1, 12) - size(230, 1, 0), 9);
    // Selector 1 carries 438 bytes where selector 0 carries 4, and any other selector none.
    EXPECT_EQ(size(203, 1, 0) - size(203, 0, 0), 434);
    EXPECT_EQ(size(203, 0, 0) - size(203, 2, 0), 4);
}

TEST(NationRecord, ReadsItsFieldsInEveryVersion) {
    for (int16_t version : allVersions()) {
        // These are the three accepted memberships; 3 is rejected in the corrupt data test.
        for (uint8_t membership : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", membership " << int(membership));
            fmwriter::NationRecord nation;
            nation.groupMembership = membership;
            nation.owner.altName = "";
            nation.owner.name = "Italy";
            nation.owner.teams = {5};
            nation.owner.rowId = 2;
            nation.owner.uniqueId = 77;

            NationContainer nations;
            loadTable(nations, std::vector{nation}, version, fmwriter::writeNation);
            ASSERT_EQ(nations.count(), 1);
            const Nation* read = nations.get(0);
            EXPECT_EQ(read->groupMembership, membership);
            EXPECT_EQ(read->teamContainerType, 1);
            EXPECT_EQ(read->altName, "");
            EXPECT_EQ(read->name, "Italy");
            // The test sets no nationality name, and loading must leave the field empty and not
            // fill it from the nation's own name.
            EXPECT_TRUE(read->nationalityName.isEmpty());
            EXPECT_EQ(StoredIndexes(read->teams), (std::vector<int32_t>{5}));
            EXPECT_EQ(read->rowID, 2);
            EXPECT_EQ(read->uniqueID, 77);
        }
    }
}

TEST(NationRecord, GrowsWithTheVersionsTheLayoutNames) {
    // The default nation has two name records in its first list and one in its second; an entry is
    // three strings of 16, 18 and 16 bytes and 7 bytes, 8 from version 240.
    const struct {
        // An entry takes 16 + 18 + 16 + 7 = 57 bytes. The step at 224 is 116, two entries and 2
        // more bytes for the first list; the step at 239 is 59, one entry and 2 more bytes for the
        // second. At 240 each of the three entries grows by one byte, which gives 213.
        int16_t version;
        int64_t growth;
    } cases[] = {
        {211, 0},  {212, 17},  {214, 17},  {215, 31},  {218, 31},  {219, 35},
        {223, 35}, {224, 151}, {238, 151}, {239, 210}, {240, 213}, {244, 213},
    };
    const auto size = [](int16_t version) {
        ByteWriter out;
        fmwriter::writeNation(out, fmwriter::NationRecord(), version);
        return out.size();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(size(c.version) - size(203), c.growth);
    }
}

// The record is given both names for each type, but for 3 and 5 they must neither be written nor
// expected. A reader that looked for them anyway would take the bytes of other fields as text, and
// the index, the unique ID or the check for leftover bytes would fail. The two versions are the
// ends of the tested range.
TEST(CompetitionRecord, CarriesItsNamesOnlyWhenItsTypeIs4) {
    for (int16_t version : {int16_t{203}, int16_t{244}}) {
        for (uint8_t type : {3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(type));
            fmwriter::CompetitionRecord competition;
            competition.competitionType = type;
            competition.name = "Serie A";
            competition.choiceName = "Italian Serie A";
            competition.nation = 6;
            competition.rowId = 3;
            competition.uniqueId = 300;

            CompetitionContainer competitions;
            loadTable(competitions, std::vector{competition}, version, fmwriter::writeCompetition);
            ASSERT_EQ(competitions.count(), 1);
            const Competition* read = competitions.get(0);
            EXPECT_EQ(read->competitionType, type);
            EXPECT_EQ(read->name, type == 4 ? "Serie A" : "");
            EXPECT_EQ(read->choiceName, type == 4 ? "Italian Serie A" : "");
            EXPECT_EQ(read->nationIndex, 6);
            EXPECT_EQ(read->uniqueID, 300);
        }
    }
}

// Record type 10 loads as a plain Team and 11 as a NationalTeam. Container type 1 is used with
// both, since the owner's table is a field of its own and does not follow from the record type.
TEST(TeamRecord, ReadsItsFieldsInEveryVersion) {
    for (int16_t version : allVersions()) {
        for (uint8_t recordType : {10, 11}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(recordType));
            fmwriter::TeamRecord team;
            team.recordType = recordType;
            team.reputation = 8123;
            team.competition = 4;
            team.linkedPerson = -1;
            team.personListA = {1};
            // 300000 does not fit in 16 bits, so a reader that narrowed member indexes would be
            // caught here.
            team.members = {7, 3, 300000};
            team.personListB = {};
            // 18 is the highest team type the loader accepts; 19 is among the corrupt cases.
            team.base.teamType = 18;
            team.base.teamContainerType = 1;
            team.base.owner = 12;
            team.base.rowId = 90;
            team.base.uniqueId = 9090;

            TeamContainer teams;
            loadTable(teams, std::vector{team}, version, fmwriter::writeTeam);
            ASSERT_EQ(teams.count(), 1);
            const Team* read = teams.get(0);
            EXPECT_EQ(dynamic_cast<const NationalTeam*>(read) != nullptr, recordType == 11);
            EXPECT_EQ(read->reputation, 8123);
            EXPECT_EQ(read->competitionIndex, 4);
            EXPECT_EQ(read->linkedPersonIndex, -1);
            EXPECT_EQ(StoredIndexes(read->personListA), (std::vector<int32_t>{1}));
            EXPECT_EQ(StoredIndexes(read->members), (std::vector<int32_t>{7, 3, 300000}));
            EXPECT_EQ(read->personListB.count(), 0);
            EXPECT_EQ(read->teamType, 18);
            EXPECT_EQ(read->teamContainerType, 1);
            EXPECT_EQ(read->ownerIndex, 12);
            EXPECT_EQ(read->rowID, 90);
            EXPECT_EQ(read->uniqueID, 9090);
        }
    }
}

TEST(TeamRecord, GrowsWithTheVersionsTheLayoutNames) {
    const struct {
        // A team can also shrink: the size rises by 1 at 205, by 32 at 206 and by 2 at 209, then
        // falls by 4 at 223, which takes the growth from 35 back to 31.
        int16_t version;
        int64_t growth;
    } cases[] = {
        {204, 0}, {205, 1}, {206, 33}, {208, 33}, {209, 35}, {222, 35}, {223, 31}, {244, 31},
    };
    const auto size = [](int16_t version, uint8_t recordType) {
        fmwriter::TeamRecord team;
        team.recordType = recordType;
        ByteWriter out;
        fmwriter::writeTeam(out, team, version);
        return out.size();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(size(c.version, 10) - size(203, 10), c.growth);
    }
    // A national team: 13 bytes and an array of two 9-byte elements in front.
    EXPECT_EQ(size(230, 11) - size(230, 10), 13 + 1 + 18);
}

TEST(NameRecord, ReadsTheNameAndThePairAfterSixBytes) {
    fmwriter::NameRecord name;
    // The accented letter shows that names survive as Unicode text and not just as ASCII.
    name.name = QString::fromUtf8("Zoë");
    name.rowId = 12;
    name.uniqueId = 120;
    NameContainer names;
    // The second record has an empty name and follows directly on the first, so it is read
    // correctly only if the first one consumed exactly its own bytes.
    loadTable(names, std::vector{name, fmwriter::NameRecord{0, "", 13, 130}}, 230, fmwriter::writeName);
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names.get(0)->name, QString::fromUtf8("Zoë"));
    EXPECT_EQ(names.get(0)->rowID, 12);
    EXPECT_EQ(names.get(1)->name, "");
    EXPECT_EQ(names.findByUniqueID(130), names.get(1));
}

// ---------------------------------------------------------------------------------------------------
// Transfer-info block.

TEST(TransferInfos, ConsumesEachEntryTypesPayload) {
    using Entry = fmwriter::TransferInfoEntry;
    // The sizes are added up by hand: 2 bytes for the block, one type byte for each entry, then
    // the payload. In {3, 0, 9} the flag is 0, so no array is written despite the 9. The last case
    // sums to 2 + 11 + 91 = 104. Across the table each type from 0 to 14 appears except 2, which
    // is rejected in the corrupt data test along with 15.
    const struct {
        const char* name;
        std::vector<Entry> entries;
        int64_t size;
    } cases[] = {
        {"empty block", {}, 2},
        {"type 3 without array", {{3, 0, 9}}, 2 + 1 + 1 + 5},
        {"type 3 with array", {{3, 1, 2}}, 2 + 1 + 1 + 1 + 8 + 5},
        {"type 13", {{13}}, 2 + 1 + 5},
        {"type 9 with its strings", {{9}}, 2 + 1 + 12 + 4 * (4 + 20 + 2)},
        {"one of each fixed size",
         {{0}, {1}, {4}, {5}, {6}, {7}, {8}, {10}, {11}, {12}, {14}},
         2 + 11 + 5 + 1 + 16 + 10 + 15 + 12 + 1 + 13 + 1 + 12 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        fmwriter::writeTransferInfos(out, {c.entries});
        // Checks the writer against the hand-made sum first, so that a later mismatch in position
        // points to the reader.
        ASSERT_EQ(out.size(), c.size);
        // The extra byte gives a reader that goes one byte too far something to read; it then ends
        // at a wrong position, which the last check reports, and not in a read error.
        out.U8(0xEE);
        auto stream = streamOver(out.data());
        TransferInfos::loadFromStream(*stream);
        EXPECT_EQ(stream->position(), c.size);
    }
}

// ---------------------------------------------------------------------------------------------------
// Corrupt data: each check's message, word for word, wrapped by the table loader.

TEST(WorldCorruptData, EachCheckRaisesItsMessage) {
    // The shared middle part of the messages. The line break at its end belongs to the expected
    // text, so the detail that follows starts on a new line.
    const QString corrupt = " data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n";
    using MakeTable = std::function<std::unique_ptr<DatabaseTable>()>;
    // Factories are stored in place of finished tables so that each case loads into an empty one
    // and the final count speaks for that case alone.
    const MakeTable clubTable = [] { return std::make_unique<ClubContainer>(); };
    const MakeTable nationTable = [] { return std::make_unique<NationContainer>(); };
    const MakeTable teamTable = [] { return std::make_unique<TeamContainer>(); };
    const MakeTable competitionTable = [] { return std::make_unique<CompetitionContainer>(); };
    const MakeTable nameTable = [] { return std::make_unique<NameContainer>(); };

    // Starts from a default record, which loads without error, and applies a single change. The
    // error can then be traced to that one field. The nation and team helpers work the same way.
    const auto club = [](const std::function<void(fmwriter::ClubRecord&)>& change) {
        fmwriter::ClubRecord record;
        change(record);
        ByteWriter out;
        fmwriter::writeTable(out, std::vector{record}, 230, fmwriter::writeClub);
        return out.data();
    };
    const auto nation = [](const std::function<void(fmwriter::NationRecord&)>& change) {
        fmwriter::NationRecord record;
        change(record);
        ByteWriter out;
        fmwriter::writeTable(out, std::vector{record}, 230, fmwriter::writeNation);
        return out.data();
    };
    const auto team = [](const std::function<void(fmwriter::TeamRecord&)>& change) {
        fmwriter::TeamRecord record;
        change(record);
        ByteWriter out;
        fmwriter::writeTable(out, std::vector{record}, 230, fmwriter::writeTeam);
        return out.data();
    };
    // The filler behind the type byte keeps the stream long enough, so the error comes from the
    // type check and not from running out of data.
    const auto recordTypeOnly = [](uint8_t type) {
        ByteWriter out;
        out.S32(1).U8(type).filler(64);
        return out.data();
    };

    const struct {
        const char* name;
        MakeTable table;
        QByteArray bytes;
        // The text is what the check raises, not what the table is called: a bad owner container
        // type or transfer-info type inside a nation is reported with "Club". Signedness shows as
        // well, since team type 0xFF appears as -1 while container type 255 stays 255.
        QString expected;
    } cases[] = {
        {"club record type", clubTable, recordTypeOnly(99), "Club" + corrupt + "Record Type: 99"},
        {"club record type 10", clubTable, recordTypeOnly(10), "Club" + corrupt + "Record Type: 10"},
        {"competition record type", competitionTable, recordTypeOnly(1),
         "Competition" + corrupt + "Record Type: 1"},
        {"nation record type", nationTable, recordTypeOnly(12), "Nation" + corrupt + "Record Type: 12"},
        {"team record type", teamTable, recordTypeOnly(0), "Team" + corrupt + "Record Type: 0"},
        {"team record type 255", teamTable, recordTypeOnly(255), "Team" + corrupt + "Record Type: 255"},
        {"name record type", nameTable, recordTypeOnly(1), "Name" + corrupt + "Record Type: 1"},
        {"team type 0xFF", teamTable, team([](auto& r) { r.base.teamType = -1; }),
         "Team" + corrupt + "Team Type: -1"},
        {"team type 19", teamTable, team([](auto& r) { r.base.teamType = 19; }),
         "Team" + corrupt + "Team Type: 19"},
        {"team container type", teamTable, team([](auto& r) { r.base.teamContainerType = 2; }),
         "Team" + corrupt + "Team Container Type: 2"},
        {"club owner container type", clubTable, club([](auto& r) { r.owner.teamContainerType = 2; }),
         "Club" + corrupt + "Team Type: 2"},
        {"nation owner container type", nationTable, nation([](auto& r) { r.owner.teamContainerType = 255; }),
         "Club" + corrupt + "Team Type: 255"},
        {"group membership", nationTable, nation([](auto& r) { r.groupMembership = 3; }),
         "Nation" + corrupt + "Group Membership: 3"},
        {"club transfer info type 2", clubTable,
         club([](auto& r) { r.transferInfos.entries.push_back({2}); }),
         "Club" + corrupt + "Transfer Info Type: 2"},
        {"nation transfer info type 15", nationTable,
         nation([](auto& r) { r.transferInfos.entries.push_back({15}); }),
         "Club" + corrupt + "Transfer Info Type: 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = c.table();
        auto stream = streamOver(c.bytes);
        try {
            table->loadFromStream(*stream, 230);
            // Reached only if loading did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            // Only the start and the end of the message are fixed here; text between the entity
            // number and the database version may vary. Numbering starts at 0, so the single
            // record of each case is entity 0.
            EXPECT_TRUE(e.message().startsWith("Error Loading Entity Number: 0\r\n")) << e.what();
            EXPECT_TRUE(e.message().endsWith("Database Version: 230\r\n" + c.expected)) << e.what();
        }
        // A record that fails to load must not stay in the table.
        EXPECT_EQ(table->count(), 0);
    }
}

// Cutting 3 bytes off the end leaves 1 byte of the last 4-byte field. The second of the two equal
// records fails as entity number 1, and the first, already complete, stays in the table.
TEST(WorldCorruptData, ATruncatedRecordFailsWithTheShortRead) {
    fmwriter::TeamRecord team;
    ByteWriter out;
    fmwriter::writeTable(out, std::vector{team, team}, 230, fmwriter::writeTeam);
    TeamContainer teams;
    auto stream = streamOver(out.data().left(out.size() - 3));
    try {
        teams.loadFromStream(*stream, 230);
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_TRUE(e.message().startsWith("Error Loading Entity Number: 1\r\n")) << e.what();
        EXPECT_TRUE(e.message().contains("Wanted to read 4 bytes, could only read 1 bytes.")) << e.what();
    }
    EXPECT_EQ(teams.count(), 1);
}

// ---------------------------------------------------------------------------------------------------
// Linking and team names.

// A small world: nations Italy, Spain; clubs Arsenal (in Spain), a league body club (nation out of
// range); competitions; teams of both owners; eight people.
class LinkedWorld : public testing::Test {
protected:
    static constexpr int16_t version = 231;

    // Loads all four tables before linking any, because each pass looks up records in the others.
    // The test data mixes valid positions with ones that are negative or past the end, to show
    // that these become null pointers.
    void SetUp() override {
        fmwriter::NationRecord italy;
        italy.owner.name = "Italy";
        italy.owner.teams = {2, 7};
        fmwriter::NationRecord spain;
        spain.owner.name = "Spain";
        spain.groupMembership = 2;
        loadTable(nations, std::vector{italy, spain}, version, fmwriter::writeNation);

        // Arsenal is placed in nation 1, Spain, and not in 0, so that a link left at a default of
        // zero would be noticed. Person 8 is one past the eight people, and team 99 is far outside
        // the table.
        fmwriter::ClubRecord arsenal;
        arsenal.nation = 1;
        arsenal.linkedPerson = 3;
        arsenal.personListA = {0, 8};
        arsenal.personListB = {-1};
        arsenal.owner.name = "Arsenal";
        arsenal.owner.teams = {0, 1, 99};
        fmwriter::ClubRecord leagueBody;
        leagueBody.recordType = 12;
        // Two nations exist, at positions 0 and 1, so 2 is the first position that is out of
        // range.
        leagueBody.nation = 2;
        leagueBody.linkedPerson = -5;
        leagueBody.owner.name = "League";
        loadTable(clubs, std::vector{arsenal, leagueBody}, version, fmwriter::writeClub);

        fmwriter::CompetitionRecord premier;
        premier.nation = 1;
        fmwriter::CompetitionRecord unnamed;
        // Type 3 carries no names, so this competition has to stay unnamed after loading.
        unnamed.competitionType = 3;
        unnamed.nation = -1;
        loadTable(competitions, std::vector{premier, unnamed}, version, fmwriter::writeCompetition);

        // Parameters are team type, container type, owner and competition. A row's place in the
        // list below is the position that the clubs and nations above use in their team lists, so
        // reordering the rows would break those links.
        const auto team = [](int8_t type, uint8_t container, int32_t owner, int32_t competition) {
            fmwriter::TeamRecord record;
            record.base.teamType = type;
            record.base.teamContainerType = container;
            record.base.owner = owner;
            record.competition = competition;
            return record;
        };
        std::vector<fmwriter::TeamRecord> teamRecords = {
            team(0, 0, 0, 0),  team(1, 0, 0, 1), team(0, 1, 0, 5),  team(18, 1, 1, -1),
            team(14, 0, 2, 0), team(4, 0, 1, 0), team(3, 0, -1, 0), team(10, 1, 0, 0),
        };
        teamRecords[0].linkedPerson = 7;
        teamRecords[0].personListA = {6};
        // Two valid members, then one position past the end and a negative one.
        teamRecords[0].members = {1, 2, 8, -3};
        teamRecords[0].personListB = {5};
        teamRecords[7].recordType = 11;
        loadTable(teams, teamRecords, version, fmwriter::writeTeam);

        // The callbacks are attached after loading, so the collected statuses and percentages come
        // from the linking passes alone.
        clubs.onStatus = nations.onStatus = competitions.onStatus =
            teams.onStatus = [this](const QString& text) { statuses.push_back(text); };
        teams.onProgress = [this](int32_t percent) { teamProgress.push_back(percent); };

        // The order of these calls is the order of the texts that the status test expects.
        clubs.convertIndexes(nations, people, competitions, teams);
        competitions.convertIndexes(nations);
        nations.convertIndexes(teams);
        teams.convertIndexes(competitions, people, nations, clubs);
    }

    NationContainer nations;
    ClubContainer clubs;
    CompetitionContainer competitions;
    TeamContainer teams;
    // Valid positions run from 0 to 7. The linked records refer to entries of these tables, so all
    // of the tables live together in the fixture.
    PeopleStandIn people{8};
    std::vector<QString> statuses;
    std::vector<int32_t> teamProgress;
};

TEST_F(LinkedWorld, EachPassReportsItsStatusAndProgress) {
    EXPECT_EQ(statuses, (std::vector<QString>{"Converting Club Indexes", "Converting Competition Indexes",
                                              "Converting Nation Indexes", "Converting Team Indexes"}));
    // With eight teams the value after each one is its number * 100 / 8, cut to a whole percent:
    // 12.5 becomes 12 and 37.5 becomes 37.
    EXPECT_EQ(teamProgress, (std::vector<int32_t>{12, 25, 37, 50, 62, 75, 87, 100}));
}

TEST_F(LinkedWorld, ClubsReferToTheirNationPeopleAndTeams) {
    const Club* arsenal = clubs.get(0);
    EXPECT_EQ(arsenal->nation, nations.get(1));
    EXPECT_EQ(arsenal->linkedPerson, people.byIndex(3));
    // The count must stay at 2 although the second person does not exist. Invalid entries keep
    // their place as null pointers, so later entries do not move up.
    ASSERT_EQ(arsenal->personListA.count(), 2);
    EXPECT_EQ(arsenal->personListA.item(0), people.byIndex(0));
    EXPECT_EQ(arsenal->personListA.item(1), nullptr);
    ASSERT_EQ(arsenal->personListB.count(), 1);
    EXPECT_EQ(arsenal->personListB.item(0), nullptr);
    ASSERT_EQ(arsenal->teams.count(), 3);
    EXPECT_EQ(arsenal->teams.get(0), teams.get(0));
    EXPECT_EQ(arsenal->teams.get(1), teams.get(1));
    EXPECT_EQ(arsenal->teams.get(2), nullptr);

    const Club* leagueBody = clubs.get(1);
    EXPECT_NE(clubs.as<LeagueBodyClub>(1), nullptr);
    // Nation 2 and person -5 lie on either side of the valid range, and both end up null without
    // an error.
    EXPECT_EQ(leagueBody->nation, nullptr);
    EXPECT_EQ(leagueBody->linkedPerson, nullptr);
}

TEST_F(LinkedWorld, CompetitionsAndNationsAreLinked) {
    EXPECT_EQ(competitions.get(0)->nation, nations.get(1));
    EXPECT_EQ(competitions.get(1)->nation, nullptr);
    EXPECT_TRUE(competitions.get(1)->name.isEmpty());
    EXPECT_TRUE(competitions.get(1)->choiceName.isEmpty());

    const Nation* italy = nations.get(0);
    ASSERT_EQ(italy->teams.count(), 2);
    // Italy stores its team list itself. The owner stored in each team is a separate link, which
    // the next test follows from the other side.
    EXPECT_EQ(italy->teams.get(0), teams.get(2));
    EXPECT_EQ(italy->teams.get(1), teams.get(7));
    EXPECT_EQ(nations.get(1)->groupMembership, 2);
}

TEST_F(LinkedWorld, TeamsReferToCompetitionPeopleAndOwner) {
    const Team* first = teams.get(0);
    EXPECT_EQ(first->competition, competitions.get(0));
    EXPECT_EQ(first->linkedPerson, people.byIndex(7));
    EXPECT_EQ(first->personListA.item(0), people.byIndex(6));
    ASSERT_EQ(first->members.count(), 4);
    EXPECT_EQ(first->members.item(0), people.byIndex(1));
    EXPECT_EQ(first->members.item(1), people.byIndex(2));
    // Position 8 is past the last person and -3 is negative. Both stay in the list as null
    // entries, so the count of four holds.
    EXPECT_EQ(first->members.item(2), nullptr);
    EXPECT_EQ(first->members.item(3), nullptr);
    EXPECT_EQ(first->personListB.item(0), people.byIndex(5));
    EXPECT_EQ(first->owner, clubs.get(0));

    EXPECT_EQ(teams.get(1)->competition, competitions.get(1));
    // Competition 5 lies outside the table of two, and the next team stores -1; the two give the
    // same result.
    EXPECT_EQ(teams.get(2)->competition, nullptr);
    EXPECT_EQ(teams.get(3)->competition, nullptr);
    // Container type 1 takes the owner from the nations even though a club sits at the same position.
    EXPECT_EQ(teams.get(2)->owner, nations.get(0));
    EXPECT_EQ(teams.get(3)->owner, nations.get(1));
    EXPECT_EQ(teams.get(5)->owner, clubs.get(1));
    // Owner 2 is one past the last club, and team 6 has owner -1.
    EXPECT_EQ(teams.get(4)->owner, nullptr);
    EXPECT_EQ(teams.get(6)->owner, nullptr);
    EXPECT_EQ(teams.get(7)->owner, nations.get(0));
}

TEST_F(LinkedWorld, TeamNamesCarryTheirOwnersNameAndSuffix) {
    // A name is the owner's name followed, for some types, by a suffix. Types 0 and 4 add none,
    // and a team without an owner has an empty name.
    const struct {
        int32_t team;
        const char* name;
    } cases[] = {
        {0, "Arsenal"},  // type 0: no suffix
        {1, "Arsenal Reserves"},
        {2, "Italy"},
        {3, "Spain U20"},  // type 18
        {4, ""},           // owner out of range
        {5, "League"},     // type 4: no suffix
        {6, ""},           // owner -1
        {7, "Italy U21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(teams.get(c.team)->name(), c.name);
    }
    // These two teams do have a suffix although their names are empty, so name() returns nothing
    // at all without an owner, not the suffix on its own.
    EXPECT_EQ(teams.get(4)->typeSuffix(), "(A)");
    EXPECT_EQ(teams.get(6)->typeSuffix(), "B");

    // The name is read when asked, so a renamed owner renames its teams.
    clubs.get(0)->name = "Arsenal FC";
    EXPECT_EQ(teams.get(1)->name(), "Arsenal FC Reserves");
}

}  // namespace
}  // namespace varrow::test
