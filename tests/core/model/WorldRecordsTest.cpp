#include <gtest/gtest.h>

#include <functional>

#include "NameRecords.h"
#include "WorldFixtures.h"
#include "WorldRecords.h"
#include "database/FMList.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMTeam.h"
#include "model/FMTransferInfos.h"
#include "savefile/LoadErrors.h"

namespace varrow::test {
namespace {

using fmwriter::ByteWriter;

// Copies the positions as the list holds them, in order and unfiltered, so -1 and positions that
// match no entity stay visible in a comparison made before linking.
std::vector<int32_t> StoredIndexes(const TFMList& list) {
    std::vector<int32_t> indexes;
    for (int32_t i = 0; i < list.Count(); ++i) indexes.push_back(list.StoredIndex(i));
    return indexes;
}

// ---------------------------------------------------------------------------------------------------
// Layouts: every field the reader keeps, in every version, and the growth each version condition adds.

TEST(ClubRecord, ReadsItsFieldsInEveryVersionAndShape) {
    // The four shapes cover both record types a club table is given here, 0 and 12, and selectors
    // 0, 1 and 2, which put payloads of different lengths in the middle of the record. A payload
    // read at the wrong length would shift the fields behind it.
    struct Shape {
        uint8_t recordType;
        uint8_t selector;
        int32_t x;
        uint8_t flag;
    };
    const Shape shapes[] = {{0, 0, 0, 0}, {0, 1, 7, 1}, {12, 2, -1, 3}, {12, 1, 0, 1}};
    for (int16_t version : AllVersions()) {
        for (const Shape& shape : shapes) {
            // The uint8_t values are cast to int because a stream would otherwise print them as
            // characters.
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
            // The positions are out of numeric order so that a reader which sorted them would
            // fail. They need not exist in a team table, since this test never links.
            club.owner.teams = {2, 0, 9};
            club.owner.rowId = 41;
            club.owner.uniqueId = 5001;

            TFMClubContainer clubs;
            // Besides loading the record, this expects the stream to be used up, so a skipped
            // block of the wrong length is noticed even where the kept fields happen to match.
            LoadTable(clubs, std::vector{club}, version, fmwriter::WriteClub);
            // An ASSERT rather than an EXPECT, because the lines below dereference the first
            // entry.
            ASSERT_EQ(clubs.Count(), 1);
            const TFMClub* read = clubs.Get(0);
            // The record type decides which class is created: 12 must give the derived league body
            // class, and 0 must not.
            EXPECT_EQ(dynamic_cast<const TFMLeagueBodyClub*>(read) != nullptr, shape.recordType == 12);
            EXPECT_EQ(read->NationIndex, 3);
            EXPECT_EQ(read->ExtraName1, "Gunners");
            EXPECT_EQ(read->ExtraName2, "");
            EXPECT_EQ(read->LinkedPersonIndex, 17);
            EXPECT_EQ(StoredIndexes(read->PersonListA), (std::vector<int32_t>{4, -1}));
            EXPECT_EQ(StoredIndexes(read->PersonListB), (std::vector<int32_t>{8}));
            // The record leaves this at its default. Clubs must come out with 0 and nations with
            // 1, the same codes that tell a team which table its owner is in.
            EXPECT_EQ(read->TeamContainerType, 0);
            EXPECT_EQ(read->AltName, "AFC");
            EXPECT_EQ(read->Name, "Arsenal");
            EXPECT_EQ(StoredIndexes(read->Teams), (std::vector<int32_t>{2, 0, 9}));
            EXPECT_EQ(read->RowID, 41);
            EXPECT_EQ(read->UniqueID, 5001);
            // Compares pointers, so the lookup has to return the very entity held at position 0
            // and not an equal one.
            EXPECT_EQ(clubs.FindByUniqueID(5001), read);
        }
    }
}

// The writer's version conditions, held against the layout table by hand: bytes a record gains over
// the same record at version 203.
TEST(ClubRecord, GrowsWithTheVersionsTheLayoutNames) {
    // Each threshold has a row on both sides, such as 209 and 210. For selector 1 the steps add up
    // as 20, 20 + 17 = 37, 37 + 4 = 41, 41 + 5 = 46 and 46 + 20 = 66. Selector 0 has the same 37
    // by version 226, then gains 1 at 227 and stays at 38, so the 4, 5 and 20 belong to selector
    // 1.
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
    // Everything but the selector and the record type keeps its default, so subtracting two sizes
    // cancels the common part and leaves only what the differing argument adds.
    const auto size = [](int16_t version, uint8_t selector, uint8_t recordType) {
        fmwriter::ClubRecord club;
        club.selector = selector;
        club.recordType = recordType;
        ByteWriter out;
        fmwriter::WriteClub(out, club, version);
        return out.Size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", selector " << int(c.selector));
        // Both sizes use the same selector, so its fixed payload drops out and only the growth by
        // version remains.
        EXPECT_EQ(size(c.version, c.selector, 0) - size(203, c.selector, 0), c.growth);
    }
    // Record type 12 costs 9 bytes more than type 0, measured at one version and one selector so
    // that nothing else differs.
    EXPECT_EQ(size(230, 1, 12) - size(230, 1, 0), 9);
    // Selector 1 carries 438 bytes where selector 0 carries 4, and any other selector none.
    EXPECT_EQ(size(203, 1, 0) - size(203, 0, 0), 434);
    // Selector 2 stands for the values without a payload, hence 4 - 0 = 4 here and 438 - 4 = 434
    // above.
    EXPECT_EQ(size(203, 0, 0) - size(203, 2, 0), 4);
}

// Memberships 0, 1 and 2 are the values that load; 3 is refused in the corrupt data test below.
// The record is given no nationality name, and the loaded field is expected to be empty in every
// version.
TEST(NationRecord, ReadsItsFieldsInEveryVersion) {
    for (int16_t version : AllVersions()) {
        for (uint8_t membership : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", membership " << int(membership));
            fmwriter::NationRecord nation;
            nation.groupMembership = membership;
            nation.owner.altName = "";
            nation.owner.name = "Italy";
            nation.owner.teams = {5};
            nation.owner.rowId = 2;
            nation.owner.uniqueId = 77;

            TFMNationContainer nations;
            LoadTable(nations, std::vector{nation}, version, fmwriter::WriteNation);
            ASSERT_EQ(nations.Count(), 1);
            const TFMNation* read = nations.Get(0);
            EXPECT_EQ(read->GroupMembership, membership);
            EXPECT_EQ(read->TeamContainerType, 1);
            EXPECT_EQ(read->AltName, "");
            EXPECT_EQ(read->Name, "Italy");
            EXPECT_TRUE(read->NationalityName.isEmpty());
            EXPECT_EQ(StoredIndexes(read->Teams), (std::vector<int32_t>{5}));
            EXPECT_EQ(read->RowID, 2);
            EXPECT_EQ(read->UniqueID, 77);
        }
    }
}

TEST(NationRecord, GrowsWithTheVersionsTheLayoutNames) {
    // The default nation has two name records in its first list and one in its second; an entry is
    // three strings of 16, 18 and 16 bytes and 7 bytes, 8 from version 240.
    const struct {
        int16_t version;
        int64_t growth;
    } cases[] = {
        {211, 0},  {212, 17},  {214, 17},  {215, 31},  {218, 31},  {219, 35},
        {223, 35}, {224, 151}, {238, 151}, {239, 210}, {240, 213}, {244, 213},
    };
    const auto size = [](int16_t version) {
        ByteWriter out;
        fmwriter::WriteNation(out, fmwriter::NationRecord(), version);
        return out.Size();
    };
    // The steps follow from the entry size of 16 + 18 + 16 + 7 = 57 bytes. At 224 the first list
    // adds 2 + 2 x 57 = 116, taking 35 to 151. At 239 the second adds 2 + 57 = 59, giving 210. At
    // 240 each of the three entries grows by one byte, giving 213.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(size(c.version) - size(203), c.growth);
    }
}

// Types 3 and 5 sit on either side of 4. Their records are given names too, yet the loaded names
// must be empty, so the type alone decides. Only the first and last versions are tried.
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

            TFMCompetitionContainer competitions;
            LoadTable(competitions, std::vector{competition}, version, fmwriter::WriteCompetition);
            ASSERT_EQ(competitions.Count(), 1);
            const TFMCompetition* read = competitions.Get(0);
            EXPECT_EQ(read->CompetitionType, type);
            EXPECT_EQ(read->Name, type == 4 ? "Serie A" : "");
            EXPECT_EQ(read->ChoiceName, type == 4 ? "Italian Serie A" : "");
            EXPECT_EQ(read->NationIndex, 6);
            EXPECT_EQ(read->UniqueID, 300);
        }
    }
}

// Record type 11 must create the national team class and 10 must not, with the same fields
// readable from both.
TEST(TeamRecord, ReadsItsFieldsInEveryVersion) {
    for (int16_t version : AllVersions()) {
        for (uint8_t recordType : {10, 11}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(recordType));
            fmwriter::TeamRecord team;
            team.recordType = recordType;
            team.reputation = 8123;
            team.competition = 4;
            team.linkedPerson = -1;
            team.personListA = {1};
            // 300000 does not fit in 16 bits, so a member position read too narrowly would come
            // back changed.
            team.members = {7, 3, 300000};
            team.personListB = {};
            // 18 is the highest team type seen to load here; 19 is refused in the corrupt data
            // test.
            team.base.teamType = 18;
            team.base.teamContainerType = 1;
            team.base.owner = 12;
            team.base.rowId = 90;
            team.base.uniqueId = 9090;

            TFMTeamContainer teams;
            LoadTable(teams, std::vector{team}, version, fmwriter::WriteTeam);
            ASSERT_EQ(teams.Count(), 1);
            const TFMTeam* read = teams.Get(0);
            EXPECT_EQ(dynamic_cast<const TFMNationalTeam*>(read) != nullptr, recordType == 11);
            EXPECT_EQ(read->Reputation, 8123);
            EXPECT_EQ(read->CompetitionIndex, 4);
            EXPECT_EQ(read->LinkedPersonIndex, -1);
            EXPECT_EQ(StoredIndexes(read->PersonListA), (std::vector<int32_t>{1}));
            EXPECT_EQ(StoredIndexes(read->Members), (std::vector<int32_t>{7, 3, 300000}));
            EXPECT_EQ(read->PersonListB.Count(), 0);
            EXPECT_EQ(read->TeamType, 18);
            EXPECT_EQ(read->TeamContainerType, 1);
            EXPECT_EQ(read->OwnerIndex, 12);
            EXPECT_EQ(read->RowID, 90);
            EXPECT_EQ(read->UniqueID, 9090);
        }
    }
}

// The record does not only grow: it gains 1 byte at 205, 32 at 206 and 2 at 209, then loses 4 at
// 223, which takes 35 down to 31. Each change has a row on both sides.
TEST(TeamRecord, GrowsWithTheVersionsTheLayoutNames) {
    const struct {
        int16_t version;
        int64_t growth;
    } cases[] = {
        {204, 0}, {205, 1}, {206, 33}, {208, 33}, {209, 35}, {222, 35}, {223, 31}, {244, 31},
    };
    const auto size = [](int16_t version, uint8_t recordType) {
        fmwriter::TeamRecord team;
        team.recordType = recordType;
        ByteWriter out;
        fmwriter::WriteTeam(out, team, version);
        return out.Size();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(size(c.version, 10) - size(203, 10), c.growth);
    }
    // A national team: 13 bytes and an array of two 9-byte elements in front.
    EXPECT_EQ(size(230, 11) - size(230, 10), 13 + 1 + 18);
}

// The first name has a letter outside ASCII to exercise the text encoding. The second record
// follows directly, so a wrong length for the first would spoil it, and its empty name checks that
// a zero-length text does not disturb the pair behind it.
TEST(NameRecord, ReadsTheNameAndThePairAfterSixBytes) {
    fmwriter::NameRecord name;
    name.name = QString::fromUtf8("Zoë");
    name.rowId = 12;
    name.uniqueId = 120;
    TFMNameContainer names;
    LoadTable(names, std::vector{name, fmwriter::NameRecord{0, "", 13, 130}}, 230, fmwriter::WriteName);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Get(0)->Name, QString::fromUtf8("Zoë"));
    EXPECT_EQ(names.Get(0)->RowID, 12);
    EXPECT_EQ(names.Get(1)->Name, "");
    // Looks up the second entry, so a search that returned the first one regardless would fail.
    EXPECT_EQ(names.FindByUniqueID(130), names.Get(1));
}

// ---------------------------------------------------------------------------------------------------
// Transfer-info block.

TEST(TransferInfos, ConsumesEachEntryTypesPayload) {
    using Entry = fmwriter::TransferInfoEntry;
    // Each size starts with 2 bytes that even an empty block has, then 1 type byte per entry and
    // its payload. Type 3 takes a flag and a count after its type: with flag 0 the count of 9 is
    // not written, giving 9 bytes, while flag 1 with count 2 adds a count byte and 2 x 4 bytes,
    // giving 18. The last case has eleven type bytes and eleven payloads, 104 bytes in all.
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
        fmwriter::WriteTransferInfos(out, {c.entries});
        // The writer's size is settled first, since the reader's position means nothing against a
        // block of the wrong length.
        ASSERT_EQ(out.Size(), c.size);
        // The extra byte gives a reader that runs one byte too far something to read, so the
        // mistake shows up as a position past the expected size.
        out.U8(0xEE);
        auto stream = StreamOver(out.Data());
        TFMTransferInfos::LoadFromStream(*stream);
        EXPECT_EQ(stream->Position(), c.size);
    }
}

// ---------------------------------------------------------------------------------------------------
// Corrupt data: each check's message, word for word, wrapped by the table loader.

TEST(WorldCorruptData, EachCheckRaisesItsMessage) {
    // Shared by the expected messages; each case puts the entity's name in front and the offending
    // value behind it.
    const QString corrupt = " data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n";
    using MakeTable = std::function<std::unique_ptr<TFMDatabaseContainer>()>;
    // The cases hold factories, not tables, so each one starts with an empty table of its own,
    // handled through the common base class.
    const MakeTable clubTable = [] { return std::make_unique<TFMClubContainer>(); };
    const MakeTable nationTable = [] { return std::make_unique<TFMNationContainer>(); };
    const MakeTable teamTable = [] { return std::make_unique<TFMTeamContainer>(); };
    const MakeTable competitionTable = [] { return std::make_unique<TFMCompetitionContainer>(); };
    const MakeTable nameTable = [] { return std::make_unique<TFMNameContainer>(); };

    // Starts from a default record and lets the case change one value, so the check on that value
    // is what stops the load. The version written has to be the 230 that the loop below loads
    // with.
    const auto club = [](const std::function<void(fmwriter::ClubRecord&)>& change) {
        fmwriter::ClubRecord record;
        change(record);
        ByteWriter out;
        fmwriter::WriteTable(out, std::vector{record}, 230, fmwriter::WriteClub);
        return out.Data();
    };
    const auto nation = [](const std::function<void(fmwriter::NationRecord&)>& change) {
        fmwriter::NationRecord record;
        change(record);
        ByteWriter out;
        fmwriter::WriteTable(out, std::vector{record}, 230, fmwriter::WriteNation);
        return out.Data();
    };
    const auto team = [](const std::function<void(fmwriter::TeamRecord&)>& change) {
        fmwriter::TeamRecord record;
        change(record);
        ByteWriter out;
        fmwriter::WriteTable(out, std::vector{record}, 230, fmwriter::WriteTeam);
        return out.Data();
    };
    // Writes a table of one entity by hand: the count, the type byte and 64 bytes of filler. The
    // filler keeps a reader that accepted the type from failing with a short read instead. The
    // types tried include ones other tables accept, such as 10 for clubs and 12 for nations.
    const auto recordTypeOnly = [](uint8_t type) {
        ByteWriter out;
        out.S32(1).U8(type).Filler(64);
        return out.Data();
    };

    const struct {
        const char* name;
        MakeTable table;
        QByteArray bytes;
        // The text follows the check that fires and not the table being loaded: a bad owner
        // container type or transfer info type in a nation is still reported under "Club", and the
        // owner's container type under "Team Type". Signedness shows as well, as a team type of
        // 0xFF prints as -1 while a record type of 255 prints as 255.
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
        auto stream = StreamOver(c.bytes);
        try {
            table->LoadFromStream(*stream, 230);
            // Reached only when the load returns without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const EFMLoadError& e) {
            // Entities are numbered from 0. Only the start and the end of the message are
            // compared, which leaves whatever stands between them open.
            EXPECT_TRUE(e.Message().startsWith("Error Loading Entity Number: 0\r\n")) << e.what();
            EXPECT_TRUE(e.Message().endsWith("Database Version: 230\r\n" + c.expected)) << e.what();
        }
        // The entity that failed must not be left behind in the table.
        EXPECT_EQ(table->Count(), 0);
    }
}

// Cutting 3 bytes off a table of two teams leaves the first whole and the last 4-byte read of the
// second with 4 - 3 = 1 byte. The error must therefore name entity 1, and the team already loaded
// stays in the table.
TEST(WorldCorruptData, ATruncatedRecordFailsWithTheShortRead) {
    fmwriter::TeamRecord team;
    ByteWriter out;
    fmwriter::WriteTable(out, std::vector{team, team}, 230, fmwriter::WriteTeam);
    TFMTeamContainer teams;
    auto stream = StreamOver(out.Data().left(out.Size() - 3));
    try {
        teams.LoadFromStream(*stream, 230);
        ADD_FAILURE() << "loaded";
    } catch (const EFMLoadError& e) {
        EXPECT_TRUE(e.Message().startsWith("Error Loading Entity Number: 1\r\n")) << e.what();
        EXPECT_TRUE(e.Message().contains("Wanted to read 4 bytes, could only read 1 bytes.")) << e.what();
    }
    EXPECT_EQ(teams.Count(), 1);
}

// ---------------------------------------------------------------------------------------------------
// Linking and team names.

// A small world: nations Italy, Spain; clubs Arsenal (in Spain), a league body club (nation out of
// range); competitions; teams of both owners; eight people.
class LinkedWorld : public testing::Test {
protected:
    // Writer and loader must be given the same version, because the record layout depends on it.
    static constexpr int16_t Version = 231;

    // Loads the four tables first and links them afterwards. Many positions are chosen to miss:
    // -1, other negative values, and the first position past the end of a table.
    void SetUp() override {
        fmwriter::NationRecord italy;
        italy.owner.name = "Italy";
        // These positions belong to the two teams below that name nation 0 as their owner. The two
        // directions are stored separately and linked from separate fields, so the data has to
        // agree by hand.
        italy.owner.teams = {2, 7};
        fmwriter::NationRecord spain;
        spain.owner.name = "Spain";
        spain.groupMembership = 2;
        LoadTable(nations, std::vector{italy, spain}, Version, fmwriter::WriteNation);

        fmwriter::ClubRecord arsenal;
        arsenal.nation = 1;
        arsenal.linkedPerson = 3;
        // With eight people at positions 0 to 7, 8 is the first one out of range.
        arsenal.personListA = {0, 8};
        arsenal.personListB = {-1};
        arsenal.owner.name = "Arsenal";
        arsenal.owner.teams = {0, 1, 99};
        fmwriter::ClubRecord leagueBody;
        leagueBody.recordType = 12;
        // Only two nations are loaded, so 2 is one past the last.
        leagueBody.nation = 2;
        leagueBody.linkedPerson = -5;
        leagueBody.owner.name = "League";
        LoadTable(clubs, std::vector{arsenal, leagueBody}, Version, fmwriter::WriteClub);

        fmwriter::CompetitionRecord premier;
        premier.nation = 1;
        fmwriter::CompetitionRecord unnamed;
        unnamed.competitionType = 3;
        unnamed.nation = -1;
        LoadTable(competitions, std::vector{premier, unnamed}, Version, fmwriter::WriteCompetition);

        // The arguments are team type, container type, owner and competition. Container type 0
        // means that the owner is a position among the clubs, 1 among the nations.
        const auto team = [](int8_t type, uint8_t container, int32_t owner, int32_t competition) {
            fmwriter::TeamRecord record;
            record.base.teamType = type;
            record.base.teamContainerType = container;
            record.base.owner = owner;
            record.competition = competition;
            return record;
        };
        // A team's place in this list is the position that the clubs, the nations and the tests
        // use. Team 4 names club 2, one past the end, and team 6 has owner -1; team 2 asks for
        // competition 5 of two. Reordering the rows breaks those references.
        std::vector<fmwriter::TeamRecord> teamRecords = {
            team(0, 0, 0, 0),  team(1, 0, 0, 1), team(0, 1, 0, 5),  team(18, 1, 1, -1),
            team(14, 0, 2, 0), team(4, 0, 1, 0), team(3, 0, -1, 0), team(10, 1, 0, 0),
        };
        teamRecords[0].linkedPerson = 7;
        teamRecords[0].personListA = {6};
        teamRecords[0].members = {1, 2, 8, -3};
        teamRecords[0].personListB = {5};
        // Makes Italy's second team a national team record, so both team record types go through
        // linking.
        teamRecords[7].recordType = 11;
        LoadTable(teams, teamRecords, Version, fmwriter::WriteTeam);

        // All four tables report into one list, which records the order of the passes as well as
        // their texts. The callbacks are set after the loads, so anything reported while loading
        // is left out.
        clubs.OnStatus = nations.OnStatus = competitions.OnStatus =
            teams.OnStatus = [this](const QString& text) { statuses.push_back(text); };
        teams.OnProgress = [this](int32_t percent) { teamProgress.push_back(percent); };

        // The tables passed in are the ones the positions are looked up in. The first test below
        // expects the status texts in exactly this order of calls.
        clubs.ConvertIndexes(nations, people, competitions, teams);
        competitions.ConvertIndexes(nations);
        nations.ConvertIndexes(teams);
        teams.ConvertIndexes(competitions, people, nations, clubs);
    }

    TFMNationContainer nations;
    TFMClubContainer clubs;
    TFMCompetitionContainer competitions;
    TFMTeamContainer teams;
    // The constructor fills this table, so the people exist before SetUp runs.
    TPeopleStandIn people{8};
    std::vector<QString> statuses;
    std::vector<int32_t> teamProgress;
};

TEST_F(LinkedWorld, EachPassReportsItsStatusAndProgress) {
    EXPECT_EQ(statuses, (std::vector<QString>{"Converting Club Indexes", "Converting Competition Indexes",
                                              "Converting Nation Indexes", "Converting Team Indexes"}));
    // Eight teams give one report each, as whole percentages rounded down: 1 of 8 is 12.5 and
    // reports 12, 3 of 8 is 37.5 and reports 37.
    EXPECT_EQ(teamProgress, (std::vector<int32_t>{12, 25, 37, 50, 62, 75, 87, 100}));
}

TEST_F(LinkedWorld, ClubsReferToTheirNationPeopleAndTeams) {
    const TFMClub* arsenal = clubs.Get(0);
    EXPECT_EQ(arsenal->Nation, nations.Get(1));
    EXPECT_EQ(arsenal->LinkedPerson, people.GetByIndex(3));
    ASSERT_EQ(arsenal->PersonListA.Count(), 2);
    EXPECT_EQ(arsenal->PersonListA.GetItem(0), people.GetByIndex(0));
    // A position that matches nobody becomes a null entry and keeps its slot, so the count stays 2
    // and code that walks the list must allow for null.
    EXPECT_EQ(arsenal->PersonListA.GetItem(1), nullptr);
    ASSERT_EQ(arsenal->PersonListB.Count(), 1);
    EXPECT_EQ(arsenal->PersonListB.GetItem(0), nullptr);
    ASSERT_EQ(arsenal->Teams.Count(), 3);
    EXPECT_EQ(arsenal->Teams.Get(0), teams.Get(0));
    EXPECT_EQ(arsenal->Teams.Get(1), teams.Get(1));
    // Position 99 is beyond the eight teams.
    EXPECT_EQ(arsenal->Teams.Get(2), nullptr);

    const TFMClub* leagueBody = clubs.Get(1);
    EXPECT_NE(clubs.GetAs<TFMLeagueBodyClub>(1), nullptr);
    EXPECT_EQ(leagueBody->Nation, nullptr);
    EXPECT_EQ(leagueBody->LinkedPerson, nullptr);
}

TEST_F(LinkedWorld, CompetitionsAndNationsAreLinked) {
    EXPECT_EQ(competitions.Get(0)->Nation, nations.Get(1));
    EXPECT_EQ(competitions.Get(1)->Nation, nullptr);
    // This competition has type 3, so its record carried no names.
    EXPECT_TRUE(competitions.Get(1)->Name.isEmpty());
    EXPECT_TRUE(competitions.Get(1)->ChoiceName.isEmpty());

    const TFMNation* italy = nations.Get(0);
    ASSERT_EQ(italy->Teams.Count(), 2);
    EXPECT_EQ(italy->Teams.Get(0), teams.Get(2));
    EXPECT_EQ(italy->Teams.Get(1), teams.Get(7));
    EXPECT_EQ(nations.Get(1)->GroupMembership, 2);
}

TEST_F(LinkedWorld, TeamsReferToCompetitionPeopleAndOwner) {
    const TFMTeam* first = teams.Get(0);
    EXPECT_EQ(first->Competition, competitions.Get(0));
    EXPECT_EQ(first->LinkedPerson, people.GetByIndex(7));
    EXPECT_EQ(first->PersonListA.GetItem(0), people.GetByIndex(6));
    // All four members are still counted, though only positions 1 and 2 exist; 8 and -3 become
    // null.
    ASSERT_EQ(first->Members.Count(), 4);
    EXPECT_EQ(first->Members.GetItem(0), people.GetByIndex(1));
    EXPECT_EQ(first->Members.GetItem(1), people.GetByIndex(2));
    EXPECT_EQ(first->Members.GetItem(2), nullptr);
    EXPECT_EQ(first->Members.GetItem(3), nullptr);
    EXPECT_EQ(first->PersonListB.GetItem(0), people.GetByIndex(5));
    EXPECT_EQ(first->Owner, clubs.Get(0));

    EXPECT_EQ(teams.Get(1)->Competition, competitions.Get(1));
    // Position 5 is too high for two competitions and -1 is below the range; both give null.
    EXPECT_EQ(teams.Get(2)->Competition, nullptr);
    EXPECT_EQ(teams.Get(3)->Competition, nullptr);
    // Container type 1 takes the owner from the nations even though a club sits at the same position.
    EXPECT_EQ(teams.Get(2)->Owner, nations.Get(0));
    EXPECT_EQ(teams.Get(3)->Owner, nations.Get(1));
    // The owner comes from the team's own position, not from the club's team list, which the
    // fixture does not set for this club.
    EXPECT_EQ(teams.Get(5)->Owner, clubs.Get(1));
    // Club 2 and club -1 do not exist, so these teams have no owner, which the name test below
    // relies on.
    EXPECT_EQ(teams.Get(4)->Owner, nullptr);
    EXPECT_EQ(teams.Get(6)->Owner, nullptr);
    EXPECT_EQ(teams.Get(7)->Owner, nations.Get(0));
}

// A name is the owner's name plus, for some team types, a space and a suffix. Without an owner the
// whole name is empty, even if the type has a suffix.
TEST_F(LinkedWorld, TeamNamesCarryTheirOwnersNameAndSuffix) {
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
        EXPECT_EQ(teams.Get(c.team)->GetName(), c.name);
    }
    // Teams 4 and 6 do have suffixes, so their empty names above come from the missing owner and
    // not from the type.
    EXPECT_EQ(teams.Get(4)->GetTypeSuffix(), "(A)");
    EXPECT_EQ(teams.Get(6)->GetTypeSuffix(), "B");

    // The name is read when asked, so a renamed owner renames its teams.
    clubs.Get(0)->Name = "Arsenal FC";
    EXPECT_EQ(teams.Get(1)->GetName(), "Arsenal FC Reserves");
}

}  // namespace
}  // namespace varrow::test
