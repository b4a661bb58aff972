/*
 * Checks how the people table is loaded from bytes and then linked to the tables it refers to.
 * Builders make people of the different record types, a writer turns them into a table for a given
 * version, and the container reads them back; a marker record placed behind the one examined shows
 * whether that one ended at the right byte. After loading, references are still plain positions. A
 * later pass, started by ConvertIndexes, turns them into pointers, fills the player list and works
 * out ratings, so it needs the other tables loaded first, which World takes care of.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "ContractRecords.h"
#include "NameRecords.h"
#include "PersonDataRecords.h"
#include "PersonRecords.h"
#include "WorldFixtures.h"
#include "WorldRecords.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMContract.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonData.h"
#include "model/FMPersonKinds.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"

namespace varrow::test {
namespace {

using fmwriter::ByteWriter;
using fmwriter::ContractRecord;
using fmwriter::OtherNationalityEntry;
using fmwriter::PersonRecord;

const QString PersonCorrupt =
    QStringLiteral("Person data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n");

// The row id is set 100 above the unique id, so a reader that swaps the two is caught: unique id
// 77 comes with row id 177.
PersonRecord Person(uint8_t recordType, int32_t uniqueId = 1) {
    PersonRecord person;
    person.recordType = recordType;
    person.rowId = uniqueId + 100;
    person.uniqueId = uniqueId;
    return person;
}

// A youth player put after the record under test: it loads right only if that record ended where
// its layout says.
PersonRecord Marker() {
    return Person(8, 4242);
}

// A person part with nothing in its counted blocks.
PersonRecord Bare(uint8_t recordType) {
    PersonRecord person = Person(recordType);
    person.skippedArrayCount = 0;
    person.skippedWordArrayCount = 0;
    person.labels = {};
    return person;
}

// A plain function, so that the table of record kinds can store it as a pointer. The cast also
// accepts classes derived from T, and a null record gives false.
template <class T>
bool Is(const TFMDatabaseEntity* record) {
    return dynamic_cast<const T*>(record) != nullptr;
}

// The container type picks the table in which the employer position is looked up: 0 means the
// clubs, 1 the nations, and 2 is rejected on loading. Contract types 0 and 1 load as full and loan
// contracts.
ContractRecord Contract(uint8_t contractType, uint8_t teamContainerType = 0, int32_t employer = 0) {
    ContractRecord contract;
    contract.contractType = contractType;
    contract.teamContainerType = teamContainerType;
    contract.employer = employer;
    return contract;
}

// Every field of the person part set, and every counted block holding something.
PersonRecord Rich(uint8_t recordType, int32_t uniqueId) {
    PersonRecord p = Person(recordType, uniqueId);
    p.firstName = 1;
    p.secondName = 0;
    p.commonName = 1;
    p.dateOfBirth = {45, 1983};
    p.nation = 1;
    p.caps = 37;
    p.internationalGoals = 250;
    p.otherTeam = 0;
    // This value and the 250 goals above lie past 127, so reading either as a signed byte would
    // give a negative number.
    p.otherTeamValue = 0xC3;
    p.otherTeamDate = {300, 2001};
    p.team = 1;
    p.teamValue = 7;
    p.dateJoinedClub = {10, 2004};
    p.personData = 1;
    p.skippedArrayCount = 3;
    ContractRecord full = Contract(0, 0, 1);
    full.clauses = {{0, 500000}, {9, 75000}};
    p.contracts = {full, Contract(1, 1, 0)};
    p.secondContracts = {Contract(2), Contract(5, 1, 1)};
    p.otherNationsFlag = 1;
    // Just the first entry is kind 2 with sub-kind 9, so one nationality is kept although three
    // entries have to be read past.
    p.otherNations = {{2, 9, 0}, {1, 9, 0}, {2, 4, 0}};
    p.skippedWordArrayCount = 5;
    // An empty label, one with a letter outside ASCII and one of a single character vary both
    // length and encoding. A length read wrongly would move the end of the person.
    p.labels = {"", QStringLiteral("Ärger"), "x"};
    p.playerPart.CurrentAbility = 133;
    p.playerPart.PotentialAbility = 170;
    p.playerPart.BookingTypes = {1, 3};
    p.staffPart.Values = {1, -2, 3, -4, 5};
    p.staffPart.ByteValue = 0x5C;
    p.humanManager.name = QStringLiteral("Boss");
    return p;
}

// Size of the record body alone; the record-type byte that the table puts in front is not part of
// it.
int64_t SizeOf(const PersonRecord& person, int16_t version) {
    ByteWriter out;
    fmwriter::WritePerson(out, person, version);
    return out.Size();
}

// The people come back loaded but not linked: their pointers into other tables stay null until
// ConvertIndexes or ResolveReferences runs.
std::unique_ptr<TFMPersonContainer> LoadPeople(const std::vector<PersonRecord>& people, int16_t version) {
    auto table = std::make_unique<TFMPersonContainer>();
    LoadTable(*table, people, version, fmwriter::WritePerson);
    return table;
}

// Returns the full message, in which the entity number, file position and version come before the
// record's own complaint.
QString LoadError(const std::vector<PersonRecord>& people, int16_t version) {
    try {
        LoadPeople(people, version);
    } catch (const EFMLoadError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// For tables whose record writer takes no version. The reader still needs one, and the number
// given here has to stay equal to World::Version, or the world would mix tables of two versions.
template <class Table, class Record>
void LoadPlain(Table& table, const std::vector<Record>& records, void (*write)(ByteWriter&, const Record&)) {
    ByteWriter out;
    fmwriter::WritePlainTable(out, records, write);
    table.LoadFromStream(*StreamOver(out.Data()), 241);
}

// Two records in each of the nine tables people refer to.
struct World {
    // With two records in each table, positions 0 and 1 are valid and 2 is the first one outside.
    static constexpr int16_t Version = 241;

    // The playing data passed in goes into both records, so a player can refer to either position
    // and find the same values.
    explicit World(const fmwriter::PlayingDataRecord& playing = {}) {
        const auto names = [](const char* a, const char* b) {
            return std::vector{fmwriter::NameRecord{0, a, 0, 1}, fmwriter::NameRecord{0, b, 1, 2}};
        };
        LoadTable(firstNames, names("Ada", "Bo"), Version, fmwriter::WriteName);
        LoadTable(secondNames, names("Cole", "Dunn"), Version, fmwriter::WriteName);
        LoadTable(commonNames, names("Edo", "Fifi"), Version, fmwriter::WriteName);
        LoadTable(nations, std::vector<fmwriter::NationRecord>(2), Version, fmwriter::WriteNation);
        LoadTable(clubs, std::vector<fmwriter::ClubRecord>(2), Version, fmwriter::WriteClub);
        LoadTable(teams, std::vector<fmwriter::TeamRecord>(2), Version, fmwriter::WriteTeam);
        fmwriter::PersonDataRecord personRecord;
        personRecord.Attributes = {14, 9, 17, 12, 15, 11, 8, 3};
        LoadPlain(personData, std::vector{personRecord, personRecord}, &fmwriter::WritePersonData);
        LoadPlain(playingData, std::vector{playing, playing}, &fmwriter::WritePlayingData);
        LoadPlain(nonPlayingData, std::vector<fmwriter::NonPlayingDataRecord>(2),
                  &fmwriter::WriteNonPlayingData);
    }

    // The values are matched by position with the fields of TFMPersonLinkTables, not with the
    // declarations below. The three name tables share one type, so exchanging two of them would
    // still compile and would link people to the wrong names.
    TFMPersonLinkTables Links() const {
        return {firstNames, secondNames, playingData, nonPlayingData, clubs,
                personData, teams,       nations,     commonNames};
    }

    TFMNameContainer firstNames, secondNames, commonNames;
    TFMNationContainer nations;
    TFMClubContainer clubs;
    TFMTeamContainer teams;
    TFMPersonDataContainer personData;
    TFMPlayingDataContainer playingData;
    TFMNonPlayingDataContainer nonPlayingData;
};

}  // namespace

// A person part with empty blocks is 71 bytes, then 4 bytes from version 231 on, then 1 byte (2 from
// version 241 on), then the base pair.
TEST(PersonPart, TailFollowsTheVersion) {
    // The versions are the last before and the first after each change. Version 230 gives 71 + 1 +
    // 8 for the base pair, so 80; 231 adds 4 and gives 84; 241 adds one more byte and gives 85.
    struct Case {
        int16_t version;
        int64_t size;
    };
    const Case cases[] = {{203, 80}, {230, 80}, {231, 84}, {240, 84}, {241, 85}, {244, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Fixed numbers keep writer and reader from agreeing on the same wrong layout, which a
        // round trip alone would not reveal.
        ASSERT_EQ(SizeOf(Bare(8), c.version), c.size) << "the writer disagrees with the layout";
        const auto people = LoadPeople({Bare(8), Marker()}, c.version);
        ASSERT_EQ(people->Count(), 2);
        EXPECT_EQ(people->GetByIndex(0)->UniqueID, 1);
        EXPECT_EQ(people->GetByIndex(0)->RowID, 101);
        EXPECT_EQ(people->GetByIndex(1)->UniqueID, 4242);
    }
}

// Every type that ends with a person part, on both sides of each version condition of that part: the
// parts ahead of it in their order, the fields of all parts, and the end of the record.
TEST(PersonRecords, EachTypeReadsItsPartsInOrder) {
    // The flags say which parts come before the person part. lead and trail count bytes that
    // belong to no part: type 4 has 24 in front and type 3 has 2 at the end.
    struct Kind {
        uint8_t recordType;
        bool playerPart, staffPart, prefix;
        int64_t lead, trail;
        bool (*isClass)(const TFMDatabaseEntity*);
    };
    // clang-format off
    const Kind kinds[] = {
        // type  player  staff  prefix  lead  trail  class
        {1,      false,  true,  false,  0,    0,     Is<TFMNonPlayer>},
        {2,      true,   false, false,  0,    0,     Is<TFMPlayer>},
        {3,      true,   true,  false,  0,    2,     Is<TFMPlayerNonPlayer>},
        {4,      false,  false, false,  24,   0,     Is<TFMOfficial>},
        {8,      false,  false, false,  0,    0,     Is<TFMYouthPlayer>},
        {9,      false,  true,  true,   0,    0,     Is<TFMHumanNonPlayer>},
    };
    // clang-format on
    for (int16_t version : {203, 230, 231, 240, 241, 244}) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(k.recordType));
            const PersonRecord record = Rich(k.recordType, 77);

            // The parts are written one by one in the expected order and their total is compared
            // with the whole record. Sizes cannot show the order, so the distinct field values
            // checked after loading have to.
            ByteWriter parts;
            if (k.prefix) fmwriter::WriteHumanManagerPrefix(parts, record.humanManager, version);
            if (k.playerPart) fmwriter::WritePlayerPart(parts, record.playerPart, version);
            if (k.staffPart) fmwriter::WriteStaffPart(parts, record.staffPart);
            fmwriter::WritePersonPart(parts, record, version);
            ASSERT_EQ(SizeOf(record, version), k.lead + parts.Size() + k.trail);

            const auto people = LoadPeople({record, Marker()}, version);
            ASSERT_EQ(people->Count(), 2);
            EXPECT_EQ(people->GetByIndex(1)->UniqueID, 4242);
            EXPECT_TRUE(k.isClass(people->GetByIndex(0)));
            TFMPerson* p = people->GetPerson(0);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->RowID, 177);
            EXPECT_EQ(p->UniqueID, 77);
            EXPECT_EQ(p->DateOfBirth.Day, 45);
            EXPECT_EQ(p->DateOfBirth.Year, 1983);
            EXPECT_EQ(p->Caps, 37);
            EXPECT_EQ(p->InternationalGoals, 250);
            EXPECT_EQ(p->OtherTeamValue, 0xC3);
            EXPECT_EQ(p->OtherTeamDate.Day, 300);
            EXPECT_EQ(p->OtherTeamDate.Year, 2001);
            EXPECT_EQ(p->TeamValue, 7);
            EXPECT_EQ(p->DateJoinedClub.Day, 10);
            EXPECT_EQ(p->DateJoinedClub.Year, 2004);
            // Contracts holds the first list. Rich also puts two entries in the second list, and
            // they are not counted here.
            ASSERT_EQ(p->Contracts.Count(), 2);
            EXPECT_NE(dynamic_cast<const TFMFullContract*>(p->Contracts.GetItem(0)), nullptr);
            EXPECT_EQ(p->Contracts.GetItem(0)->EmployerIndex, 1);
            EXPECT_NE(dynamic_cast<const TFMLoanContract*>(p->Contracts.GetItem(1)), nullptr);
            EXPECT_EQ(p->OtherNations.Count(), 1);

            // Both sides of a person are reached through interfaces that are null when the class
            // lacks the part: type 3 answers to both, types 4 and 8 to neither.
            IFMPlayer* player = p->AsPlayer();
            IFMNonPlayer* staff = p->AsNonPlayer();
            ASSERT_EQ(player != nullptr, k.playerPart);
            ASSERT_EQ(staff != nullptr, k.staffPart);
            if (player) {
                EXPECT_EQ(player->GetPlayerData()->CurrentAbility, 133);
                EXPECT_EQ(player->GetPlayerData()->PotentialAbility, 170);
            }
            if (staff) {
                EXPECT_EQ(staff->GetNonPlayerData()->Values, (std::array<int16_t, 5>{1, -2, 3, -4, 5}));
                EXPECT_EQ(staff->GetNonPlayerData()->ByteValue, 0x5C);
            }
        }
    }
}

// Types 5 to 7 hold only the base pair; what lies before it depends on the version and, for type 7, on
// the sign of its first number.
TEST(PersonRecords, PlaceholdersAtTheirVersionBoundaries) {
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    // For type 7 the sign of x matters from version 238 on. With x = -1 the size goes from 14 at
    // 236 to 17 at 237, 21 at 238 and 22 at 241; with x = 0 it is 14, 17, 17 and 18. Zero counts
    // as not negative.
    struct Case {
        uint8_t recordType;
        int16_t version;
        int32_t x;
        int64_t size;
    };
    // Type 5: the two strings take 20 + 12 bytes.
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // clang-format off
    const Case cases[] = {
        {5, 203,  0,   42}, {5, 240,  0,   42}, {5, 241, 0, 43}, {5, 244, 0, 43},
        {6, 203,  0,   9},  {6, 240,  0,   9},  {6, 241, 0, 10}, {6, 244, 0, 10},
        {7, 203, -1,   14}, {7, 236, -1,   14}, {7, 236, 0, 14},
        {7, 237, -1,   17}, {7, 237,  0,   17},
        {7, 238, -1,   21}, {7, 238,  0,   17}, {7, 238, 1, 17},
        {7, 240,  Min, 21}, {7, 240,  5,   17},
        {7, 241, -1,   22}, {7, 241,  0,   18},
        {7, 244, -7,   22}, {7, 244,  Max, 18},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << int(c.recordType) << ", version " << c.version << ", x " << c.x);
        PersonRecord record = Person(c.recordType, 55);
        record.virtualPlayerX = c.x;
        ASSERT_EQ(SizeOf(record, c.version), c.size) << "the writer disagrees with the layout";

        const auto people = LoadPeople({record, Marker()}, c.version);
        ASSERT_EQ(people->Count(), 2);
        const TFMDatabaseEntity* read = people->GetByIndex(0);
        EXPECT_EQ(read->RowID, 155);
        EXPECT_EQ(read->UniqueID, 55);
        // A placeholder keeps its position in the table and can be found by its id, yet GetPerson
        // returns null for it. Code that goes through the table by position has to check for that.
        EXPECT_EQ(people->GetPerson(0), nullptr) << "a placeholder is no person";
        EXPECT_EQ(people->GetByIndex(1)->UniqueID, 4242);
        EXPECT_EQ(people->FindByUniqueID(55), read);
    }
}

TEST(PersonRecords, UnknownRecordTypeEndsTheLoad) {
    for (uint8_t recordType : {0, 10, 255}) {
        SCOPED_TRACE(int(recordType));
        const PersonRecord first = Person(2);
        // The position is made up of 4 bytes for the table's count, the type byte and body of the
        // first record, and the type byte of the second: loading stops as soon as the unknown type
        // has been read. Entities are numbered from 0, so the second record is reported as number
        // 1.
        const int64_t position = 4 + 1 + SizeOf(first, 230) + 1;
        EXPECT_EQ(
            LoadError({first, Person(recordType)}, 230),
            QStringLiteral("Error Loading Entity Number: 1\r\nFile Position: %1\r\nDatabase Version: 230\r\n")
                    .arg(position) +
                PersonCorrupt + QStringLiteral("Record Type: %1").arg(recordType));
    }
}

// Each entry of the block takes 8 bytes; only kind 2 with sub-kind 9 names a nationality, and the
// flag counts as set whenever it is not 0.
TEST(PersonPart, OtherNationalitiesBlock) {
    // blockSize is 1 for a flag of 0, when no entries are written. Otherwise it is the flag, a
    // count byte and 8 bytes per entry, so six entries give 1 + 1 + 48 = 50. stored lists the
    // positions that should be kept, in entry order.
    struct Case {
        const char* name;
        uint8_t flag;
        std::vector<OtherNationalityEntry> entries;
        int64_t blockSize;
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
        PersonRecord record = Person(8);
        record.otherNationsFlag = c.flag;
        record.otherNations = c.entries;
        // The plain person already contains the one flag byte of an unset block, so the difference
        // is one less than the block size.
        ASSERT_EQ(SizeOf(record, 241) - SizeOf(Person(8), 241), c.blockSize - 1);

        const auto people = LoadPeople({record, Marker()}, 241);
        ASSERT_EQ(people->Count(), 2);
        EXPECT_EQ(people->GetByIndex(1)->UniqueID, 4242);
        TFMPerson* person = people->GetPerson(0);
        ASSERT_EQ(person->OtherNations.Count(), static_cast<int32_t>(c.stored.size()));
        // Positions are kept as they were read, even -1 and 7, which fit none of the two nations.
        // The range is applied later, when they are linked.
        for (int32_t i = 0; i < person->OtherNations.Count(); ++i)
            EXPECT_EQ(person->OtherNations.StoredIndex(i), c.stored[static_cast<size_t>(i)]);

        // Links one person directly instead of going through the container's pass. Stored position
        // 0 gives the first nation, while -1 and 7 give null.
        person->ResolveReferences(world.Links());
        for (int32_t i = 0; i < person->OtherNations.Count(); ++i)
            EXPECT_EQ(person->OtherNations.Get(i), world.nations.Get(c.stored[static_cast<size_t>(i)])) << i;
    }
}

// The second list passes over an entry whose type names no contract as its type byte and 10 bytes;
// the first list rejects the same type, and the second rejects every other fault.
TEST(PersonPart, SecondContractListSkipsUnknownTypesOnly) {
    const QString ContractCorrupt = QStringLiteral(
        "Contract data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n");
    for (int16_t version : {212, 213, 244}) {
        SCOPED_TRACE(version);
        PersonRecord skipping = Person(8);
        skipping.contracts = {Contract(5)};
        // Unknown types stand in front of known ones, so a skip of the wrong length would make the
        // reader misread the contract that follows.
        skipping.secondContracts = {Contract(3), Contract(0), Contract(255),
                                    Contract(1), Contract(4), Contract(2)};
        PersonRecord alone = Person(8);
        alone.secondContracts = {Contract(3)};
        // Measures one skipped entry as the difference to a person without any: 1 byte for the
        // type and 10 more, the same in each version tried.
        ASSERT_EQ(SizeOf(alone, version) - SizeOf(Person(8), version), 11);

        const auto people = LoadPeople({skipping, alone, Marker()}, version);
        ASSERT_EQ(people->Count(), 3);
        // Contracts of the second list are read but do not appear here. The first person shows the
        // one type 5 contract from his first list, and the next person shows none.
        EXPECT_EQ(people->GetPerson(0)->Contracts.Count(), 1);
        EXPECT_EQ(people->GetPerson(1)->Contracts.Count(), 0);
        EXPECT_EQ(people->GetByIndex(2)->UniqueID, 4242);

        PersonRecord rejected = Person(8);
        // The valid contract in front shows that the type is checked for later entries as well.
        // The person is first in the table, so the error names entity 0.
        rejected.contracts = {Contract(0), Contract(3)};
        const QString firstList = LoadError({rejected, Marker()}, version);
        EXPECT_TRUE(firstList.startsWith("Error Loading Entity Number: 0\r\n")) << firstList.toStdString();
        EXPECT_TRUE(firstList.endsWith(ContractCorrupt + "Contract Type: 3")) << firstList.toStdString();

        PersonRecord damaged = Person(8);
        // Skipping the unknown type must not make the rest of the list lenient: a bad container
        // type in the known contract behind it still ends the load.
        damaged.secondContracts = {Contract(3), Contract(2, 2)};
        EXPECT_TRUE(
            LoadError({damaged, Marker()}, version).endsWith(ContractCorrupt + "Team Container Type: 2"));
    }
}

TEST(PersonContainer, PlayerListHoldsTypesTwoAndThreeInTableOrder) {
    // Types 2 and 3 sit at positions 0, 2, 9 and 10, mixed with the others. Type 3 is both first
    // and last among them, so a list grouped by type would come out in a different order.
    const uint8_t types[] = {3, 8, 2, 1, 4, 5, 6, 7, 9, 2, 3, 8};
    std::vector<PersonRecord> records;
    // The size is taken before the record is added, so the unique ids run from 1 to 12.
    for (uint8_t type : types) records.push_back(Person(type, static_cast<int32_t>(records.size()) + 1));
    const World world;
    const auto people = LoadPeople(records, World::Version);
    ASSERT_EQ(people->Count(), 12);
    EXPECT_EQ(people->PlayerList.Count(), 0) << "filled by the linking pass";

    QStringList status;
    std::vector<int32_t> progress;
    // The callbacks are set after loading, so what they collect comes from the linking pass alone.
    people->OnStatus = [&](const QString& s) { status << s; };
    people->OnProgress = [&](int32_t percent) { progress.push_back(percent); };
    people->ConvertIndexes(world.Links());
    EXPECT_EQ(status, QStringList{"Converting People Indexes"});
    // Progress is reported once per record: the first of 12 gives 100 / 12, which is 8 as a whole
    // number, and the last gives 100.
    ASSERT_EQ(progress.size(), 12u);
    EXPECT_EQ(progress.front(), 8);
    EXPECT_EQ(progress.back(), 100);

    const std::vector<int32_t> playerPositions = {0, 2, 9, 10};
    ASSERT_EQ(people->PlayerList.Count(), 4);
    for (size_t i = 0; i < playerPositions.size(); ++i)
        EXPECT_EQ(people->PlayerList.Get(static_cast<int32_t>(i)), people->GetPerson(playerPositions[i]))
            << i;
    // Checks the other direction: nobody outside the list answers as a player. The placeholders at
    // positions 5 to 7 give null, so the pointer is tested before it is used.
    for (int32_t i = 0; i < people->Count(); ++i) {
        TFMPerson* person = people->GetPerson(i);
        const bool listed =
            std::find(playerPositions.begin(), playerPositions.end(), i) != playerPositions.end();
        EXPECT_EQ(person != nullptr && person->AsPlayer() != nullptr, listed) << i;
    }

    // The list points at the table's own records, so clearing has to empty both; otherwise the
    // list would keep pointers to records the table no longer holds.
    people->Clear();
    EXPECT_EQ(people->Count(), 0);
    EXPECT_EQ(people->PlayerList.Count(), 0);
}

// Every reference of a person, of his parts and of his contracts comes from its own table by its
// stored position; a position outside the table is nil, and nothing is linked before the pass.
TEST(PersonContainer, LinkingResolvesEveryReferenceOrLeavesItNil) {
    struct Refs {
        // Each field is a position in one of the world's tables. The two cases in range are
        // opposites, 0 where the other has 1, so a reference stuck at one position fails in one of
        // them.
        int32_t first, second, common, nation, otherTeam, team, personData, playing, nonPlaying, club,
            contractNation, otherNation;
    };
    struct Case {
        const char* name;
        Refs refs;
    };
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
        // Type 3 has both a player and a staff part, so one record can carry the references of
        // both.
        PersonRecord record = Person(3);
        record.firstName = r.first;
        record.secondName = r.second;
        record.commonName = r.common;
        record.nation = r.nation;
        record.otherTeam = r.otherTeam;
        record.team = r.team;
        record.personData = r.personData;
        record.playerPart.PlayingData = r.playing;
        record.staffPart.NonPlayingData = r.nonPlaying;
        record.contracts = {Contract(0, 0, r.club), Contract(1, 1, r.contractNation)};
        record.otherNationsFlag = 1;
        record.otherNations = {{2, 9, r.otherNation}};

        const auto people = LoadPeople({record}, World::Version);
        auto* person = dynamic_cast<TFMPlayerNonPlayer*>(people->GetPerson(0));
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->FirstName, nullptr);
        EXPECT_EQ(person->Team, nullptr);
        EXPECT_EQ(person->PersonData, nullptr);
        EXPECT_EQ(person->PlayerData->PlayingData, nullptr);

        people->ConvertIndexes(world.Links());
        // The expected pointer comes from the same position in the world's table, and Get returns
        // null outside 0 and 1. One set of checks therefore serves valid and invalid positions
        // alike.
        EXPECT_EQ(person->FirstName, world.firstNames.Get(r.first));
        EXPECT_EQ(person->SecondName, world.secondNames.Get(r.second));
        EXPECT_EQ(person->CommonName, world.commonNames.Get(r.common));
        EXPECT_EQ(person->Nation, world.nations.Get(r.nation));
        EXPECT_EQ(person->OtherTeam, world.teams.Get(r.otherTeam));
        EXPECT_EQ(person->Team, world.teams.Get(r.team));
        EXPECT_EQ(person->PersonData, world.personData.Get(r.personData));
        EXPECT_EQ(person->PlayerData->PlayingData, world.playingData.Get(r.playing));
        EXPECT_EQ(person->NonPlayerData->NonPlayingData, world.nonPlayingData.Get(r.nonPlaying));
        EXPECT_EQ(person->Contracts.GetItem(0)->Employer, world.clubs.Get(r.club));
        EXPECT_EQ(person->Contracts.GetItem(1)->Employer, world.nations.Get(r.contractNation));
        EXPECT_EQ(person->OtherNations.Get(0), world.nations.Get(r.otherNation));
        // Comparing pointers would also succeed if both were null. Where the position is 1, the
        // name proves that a real record was reached.
        if (r.first == 1) {
            EXPECT_EQ(person->FirstName->Name, "Bo");
        }
    }
}

// The linking pass rescales a player's attributes and rates him right after: the rating is the one
// his converted attributes give, not the one of the stored values.
TEST(PersonContainer, ScoutRatingSeesThePlayersOwnRescaledAttributes) {
    fmwriter::PlayingDataRecord stored;
    stored.Rating(static_cast<int>(TFMPosition::Attacker)) = 18;
    stored.Rating(static_cast<int>(TFMPosition::Midfielder)) = 15;
    // Alternating 40 and -20 gives the rescaling something to change. The comparison of the two
    // best ratings further down makes sure that the change is large enough to affect the result.
    for (int a = 0; a < fmwriter::PlayingDataRecord::Attributes; ++a)
        stored.Attribute(a) = static_cast<int8_t>(a % 2 == 0 ? 40 : -20);
    // This test needs a world of its own, because linking rescales the playing data inside the
    // world's table.
    const World world(stored);
    ASSERT_EQ(CurrentDatabase, nullptr) << "the rescaling would go by a loaded game's version";

    PersonRecord record = Person(2);
    record.playerPart.CurrentAbility = 150;
    record.playerPart.PlayingData = 1;
    record.personData = 1;
    const auto people = LoadPeople({record, Person(2, 2)}, World::Version);
    people->ConvertIndexes(world.Links());

    // The same player worked out by hand: his playing data rescaled once, then rated.
    TFMPlayingDataContainer expectedData;
    // A separate container keeps the rescaling done by hand away from the world's records, which
    // the linking pass has already changed.
    LoadPlain(expectedData, std::vector{stored}, &fmwriter::WritePlayingData);
    TFMPlayingData* converted = expectedData.Get(0);
    TFMPlayerData part;
    part.CurrentAbility = 150;
    // No linking pass runs for this part, so its pointer to the playing data is set by hand.
    part.PlayingData = converted;
    TFMPlayerScoutRating unconverted;
    // Must run before ConvertAttributes, because part points at the very record which that call
    // changes. The result is what a player would get if he were rated too early.
    unconverted.Calculate(world.personData.Get(1), &part);
    // The first argument has to match the current ability given to the loaded player, since the
    // rescaling takes it as input.
    converted->ConvertAttributes(150, World::Version);
    TFMPlayerScoutRating expected;
    expected.Calculate(world.personData.Get(1), &part);
    // If the two ratings were equal, the checks below could not tell whether rating came before or
    // after rescaling.
    ASSERT_NE(expected.BestRating, unconverted.BestRating);

    auto* player = dynamic_cast<TFMPlayer*>(people->GetPerson(0));
    ASSERT_NE(player, nullptr);
    // The player uses the world's own record at position 1, so the comparison of values after this
    // shows that the pass changed that record in place, with the same result as a single
    // ConvertAttributes call.
    ASSERT_EQ(player->PlayerData->PlayingData, world.playingData.Get(1));
    EXPECT_EQ(player->PlayerData->PlayingData->Values, converted->Values);
    const TFMPlayerScoutRating& rating = *player->ScoutRating;
    // The rating keeps pointers to what it was worked out from: the linked person data and the
    // player's own part, not copies of them.
    EXPECT_EQ(rating.PersonData, world.personData.Get(1));
    EXPECT_EQ(rating.PlayerData, player->PlayerData.get());
    EXPECT_EQ(rating.GKRating, expected.GKRating);
    EXPECT_EQ(rating.DRating, expected.DRating);
    EXPECT_EQ(rating.MRating, expected.MRating);
    EXPECT_EQ(rating.ARating, expected.ARating);
    EXPECT_EQ(rating.BestRating, expected.BestRating);
    EXPECT_EQ(rating.RatingText(), expected.RatingText());
}

}  // namespace varrow::test
