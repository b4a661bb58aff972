/*
 * Checks a complete load from beginning to end: which sections are read or skipped, the events
 * reported on the way, the links between records and what a second load leaves behind. World
 * writes a set of small tables, GameDb adds the header and the skipped sections, SavedGame wraps
 * that into a saved game, and the fixture's Load writes it to a file and runs the database over
 * it. ExpectedEvents and WorldCounts describe that same World, so a change to its tables must be
 * carried over to both.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "ByteWriter.h"
#include "GameDatabaseWriter.h"
#include "NameRecords.h"
#include "PersonDataRecords.h"
#include "PersonRecords.h"
#include "SaveGameWriter.h"
#include "TableWriter.h"
#include "WorldRecords.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonData.h"
#include "model/FMPersonKinds.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"

using namespace varrow;
using fmwriter::ByteWriter;
using fmwriter::PersonRecord;

namespace {

// For tables whose records change with the version; the version goes on to the record writer.
// PlainTable below serves records written without one.
template <class Record, class WriteBody>
QByteArray Table(const std::vector<Record>& records, int16_t version, WriteBody writeBody) {
    ByteWriter out;
    fmwriter::WriteTable(out, records, version, writeBody);
    return out.Data();
}

template <class Record>
QByteArray PlainTable(const std::vector<Record>& records, void (*write)(ByteWriter&, const Record&)) {
    ByteWriter out;
    fmwriter::WritePlainTable(out, records, write);
    return out.Data();
}

// The owner is a position in the table that ownerTable selects: 0 for clubs, 1 for nations.
fmwriter::TeamRecord Team(uint8_t ownerTable, int32_t owner, std::vector<int32_t> members) {
    fmwriter::TeamRecord team;
    team.base.teamContainerType = ownerTable;
    team.base.owner = owner;
    team.members = std::move(members);
    return team;
}

// Team, nation and playing data are positions in their tables. The playing data is stored whatever
// the record type, and matters for players only.
PersonRecord Person(uint8_t recordType, int32_t team, int32_t nation, int32_t playingData = 0) {
    PersonRecord person;
    person.recordType = recordType;
    person.team = team;
    person.nation = nation;
    person.playerPart.PlayingData = playingData;
    return person;
}

// A small world. Positions outside their tables: team 3's owner, person 2's team, person 3's nation
// and person 5's playing data.
fmwriter::GameTables World(int16_t v) {
    fmwriter::GameTables t;

    fmwriter::ClubRecord northfield;
    northfield.owner.name = QStringLiteral("Northfield");
    northfield.owner.teams = {0};
    fmwriter::ClubRecord southgate;
    southgate.nation = 1;
    southgate.owner.name = QStringLiteral("Southgate");
    southgate.owner.teams = {1};
    t.clubs = Table(std::vector{northfield, southgate}, v, fmwriter::WriteClub);

    t.competitions = Table(std::vector{fmwriter::CompetitionRecord()}, v, fmwriter::WriteCompetition);

    fmwriter::NationRecord varland;
    varland.owner.name = QStringLiteral("Varland");
    varland.owner.teams = {2};
    fmwriter::NationRecord estoria;
    estoria.owner.name = QStringLiteral("Estoria");
    t.nations = Table(std::vector{varland, estoria}, v, fmwriter::WriteNation);

    const auto names = [v](std::initializer_list<const char*> list) {
        std::vector<fmwriter::NameRecord> records;
        // The size is taken before the record is added, so it numbers the names: Ada 0, Bo 1, Cy
        // 2.
        for (const char* name : list) records.push_back({0, name, 0, static_cast<int32_t>(records.size())});
        return Table(records, v, fmwriter::WriteName);
    };
    t.firstNames = names({"Ada", "Bo", "Cy"});
    t.secondNames = names({"Dunn", "Eze", "Fox"});
    t.commonNames = names({"Gigi"});

    // Owner 7 of the last team lies outside the two clubs. The first team's members are people 0
    // and 6.
    t.teams = Table(std::vector{Team(0, 0, {0, 6}), Team(0, 1, {1}), Team(1, 0, {}), Team(0, 7, {5})}, v,
                    fmwriter::WriteTeam);

    PersonRecord staff = Person(1, 1, 1);
    staff.personData = 1;
    // Team 9 lies outside the four teams. The other three positions set for this person differ
    // from their defaults or from 0, so a link that was not read from the record would show.
    PersonRecord both = Person(3, 9, 1, 1);
    both.personData = 2;
    both.staffPart.NonPlayingData = 1;
    // The order fixes the positions 0 to 6 used by the team members and by LinksAfterLoad, so
    // inserting a person in the middle would shift them. Positions 0, 2 and 5, of types 2 and 3,
    // make up the list of players; 4 is the placeholder.
    t.people = Table(std::vector{Person(2, 0, 0), staff, both, Person(8, -1, 5), Person(6, 0, 0),
                                 Person(2, 3, 0, 4), Person(9, 0, 1)},
                     v, fmwriter::WritePerson);

    // Default records will do for these three tables, since the tests compare which record is
    // linked and not what it holds.
    t.personData = PlainTable(std::vector<fmwriter::PersonDataRecord>(3), &fmwriter::WritePersonData);
    t.playingData = PlainTable(std::vector<fmwriter::PlayingDataRecord>(2), &fmwriter::WritePlayingData);
    t.nonPlayingData =
        PlainTable(std::vector<fmwriter::NonPlayingDataRecord>(2), &fmwriter::WriteNonPlayingData);
    return t;
}

// skippedRecords is the number of records in each section the load skips, and is unrelated to the
// tables passed in.
QByteArray GameDb(const fmwriter::GameTables& tables, int16_t version, int32_t skippedRecords = 2) {
    fmwriter::GameDatabaseOptions options;
    options.version = version;
    options.skippedRecords = skippedRecords;
    return fmwriter::GameDatabase(tables, options);
}

QByteArray SavedGame(const QByteArray& gameDatabase) {
    fmwriter::SaveGameWriter game;
    // Another entry comes first, so the load has to search for the game database. The 31 in the
    // game info is what the tests expect as GameID.
    game.AddKind0Entry().AddGameDatabase(gameDatabase).AddGameInfo(fmwriter::GameInfo(31));
    return game.Data();
}

// Status texts of the load and the record counts behind each, in the order they come.
struct Step {
    const char* status;
    int32_t count;
};

// The events of a load of World with sections of sectionRecords records: every status text, and after
// it the percentages of its records (progress is written "#n").
QStringList ExpectedEvents(int32_t sectionRecords) {
    const int32_t s = sectionRecords;
    // The fixed counts are those of World's tables; s stands at the skipped sections. A table
    // linked after loading appears twice, once for reading and once for converting.
    const Step steps[] = {
        {"Clearing Memory", 0},
        {"Finding game_db.dat", 0},
        {"Skipping Cities", s},
        {"Loading Clubs", 2},
        {"Loading Competitions", 1},
        {"Skipping Injuries", s},
        {"Skipping Media", s},
        {"Skipping Languages", s},
        {"Loading Nations", 2},
        {"Loading First Names", 3},
        {"Loading Second Names", 3},
        {"Loading Common Names", 1},
        {"Skipping Sponsors", s},
        {"Skipping Stages", s},
        {"Loading Teams", 4},
        {"Skipping Weather", s},
        {"Loading People", 7},
        {"Loading Person Data", 3},
        {"Loading Playing Data", 2},
        {"Loading Non Playing Data", 2},
        {"Converting Club Indexes", 2},
        {"Converting Competition Indexes", 1},
        {"Converting Nation Indexes", 2},
        {"Converting Team Indexes", 4},
        {"Converting People Indexes", 7},
    };
    QStringList events;
    for (const Step& step : steps) {
        events << QString::fromLatin1(step.status);
        // Percentages are rounded down: seven people give 14, 28, 42, 57, 71, 85 and 100. With a
        // count of 0 the loop does not run, so nothing is divided by zero.
        for (int32_t i = 0; i < step.count; ++i)
            events << QStringLiteral("#%1").arg((i + 1) * 100 / step.count);
    }
    return events;
}

QStringList StatusTexts(const QStringList& events) {
    QStringList texts;
    for (const QString& e : events)
        if (!e.startsWith('#')) texts << e;
    return texts;
}

// Keeps one database for the whole test, so that a second Load shows what survives from the first.
// The handlers set by Record write into events, which a test clears itself when it needs a new
// list.
class LoadSequenceTest : public ::testing::Test {
protected:
    // Loads the saved game from a file; returns the error message, or an empty string on success.
    QString Load(const QByteArray& savedGame) {
        // A new file name for each load, so no load can read what an earlier one wrote.
        const QString path = dir.filePath(QStringLiteral("game%1.fm").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(savedGame);
        f.close();
        db.FileName = path;
        try {
            db.Load();
        } catch (const EVarrowError& e) {
            return e.Message();
        }
        return {};
    }
    // Both handlers write to the same list, which makes the order of status texts and percentages
    // checkable. The parameter chooses which one is set first, because that changes what the
    // tables report.
    void Record(bool statusFirst) {
        auto status = [this](const QString& text) { events << text; };
        auto progress = [this](int32_t percent) { events << QStringLiteral("#%1").arg(percent); };
        if (statusFirst) {
            db.SetOnStatus(status);
            db.SetOnProgress(progress);
        } else {
            db.SetOnProgress(progress);
            db.SetOnStatus(status);
        }
    }
    // The order is that of WorldCounts and of the literal list in ASecondLoadReplacesTheFirst. The
    // last number is the list of players, which the load derives from the people.
    std::vector<int32_t> Counts() const {
        return {db.Clubs->Count(),       db.Competitions->Count(),   db.Nations->Count(),
                db.FirstNames->Count(),  db.SecondNames->Count(),    db.CommonNames->Count(),
                db.Teams->Count(),       db.People->Count(),         db.PersonData->Count(),
                db.PlayingData->Count(), db.NonPlayingData->Count(), db.People->PlayerList.Count()};
    }

    QTemporaryDir dir;
    int files = 0;
    TFMSaveGameDatabase db;
    QStringList events;
};

const std::vector<int32_t> WorldCounts = {2, 1, 2, 3, 3, 1, 4, 7, 3, 2, 2, 3};

}  // namespace

// The version conditions of the sequence itself: the element size at order 12, the extra city byte
// and the extra media string. Every table after them must still land on its records.
TEST_F(LoadSequenceTest, VersionConditionsOfTheSkippedParts) {
    struct Growth {
        int16_t from, to;
        int64_t bytesPerRecord;  // what one record of the skipped parts gains from one version to the next
    };
    // The pairs stand on both sides of each change, and a gain of 0 shows that nothing changes at
    // the neighbouring step. From 204 to 205 an element grows from 48 to 86 bytes, so three
    // records add 3 * 38 = 114.
    const Growth growths[] = {{203, 204, 0},       {204, 205, 86 - 48}, {205, 206, 0}, {209, 210, 0},
                              {210, 211, 87 - 86}, {206, 207, 1},       {211, 212, 0}};
    for (const Growth& g : growths) {
        SCOPED_TRACE(testing::Message() << g.from << " to " << g.to);
        // Tests the writer by itself, with empty tables, before the loads below rely on it. A
        // mistake shared by writer and reader would otherwise cancel out.
        EXPECT_EQ(GameDb({}, g.to, 3).size() - GameDb({}, g.from, 3).size(), 3 * g.bytesPerRecord)
            << "the writer disagrees with the layout";
    }

    // Three records in each skipped section multiply an error in their size: one byte too few per
    // record puts the next table off by three.
    for (int16_t version : {203, 204, 205, 206, 207, 210, 211, 231, 232, 244}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(Load(SavedGame(GameDb(World(version), version, 3))), "");
        EXPECT_EQ(db.DatabaseVersion, version);
        EXPECT_EQ(Counts(), WorldCounts);
        EXPECT_EQ(db.GameID, 31);
    }
}

TEST_F(LoadSequenceTest, EveryStatusTextAndProgressInOrder) {
    Record(true);
    ASSERT_EQ(Load(SavedGame(GameDb(World(241), 241, 2))), "");
    EXPECT_EQ(events, ExpectedEvents(2));
}

// A section of no records reads its count and reports its status, and no progress.
TEST_F(LoadSequenceTest, EmptySectionsReportNoProgress) {
    Record(true);
    // Only the skipped sections are empty. The tables still hold their records and report
    // progress, as the counts below confirm.
    ASSERT_EQ(Load(SavedGame(GameDb(World(230), 230, 0))), "");
    EXPECT_EQ(events, ExpectedEvents(0));
    EXPECT_EQ(Counts(), WorldCounts);
}

// The database hands its handlers to the tables when the progress handler is set: set the other way
// round, the tables keep no status handler and the linking passes report progress only.
TEST_F(LoadSequenceTest, HandlersReachTheTablesWhenProgressIsSetLast) {
    Record(false);
    ASSERT_EQ(Load(SavedGame(GameDb(World(241), 241, 2))), "");
    QStringList expected = ExpectedEvents(2);
    // Only the texts are removed. The percentages of the linking passes stay, and follow directly
    // on those of the last table.
    expected.removeIf([](const QString& e) { return e.startsWith(QLatin1String("Converting")); });
    EXPECT_EQ(events, expected);

    events.clear();
    // The same database again, now with progress set last: the tables must take over the status
    // handler although they were given none before.
    Record(true);
    ASSERT_EQ(Load(SavedGame(GameDb(World(241), 241, 2))), "");
    EXPECT_EQ(StatusTexts(events), StatusTexts(ExpectedEvents(2)));
}

// A city record cut inside the count of its name: the stream's short read ends the load as it is,
// since no table is being read.
TEST_F(LoadSequenceTest, TruncatedCityRecordIsAShortRead) {
    ByteWriter header;
    fmwriter::WriteGameDatabaseHeader(header, 230, 214, 2005);
    const QByteArray full = GameDb(World(230), 230, 1);
    // After the header come a count of 4 bytes, one element of 87 bytes, the size from version 211
    // on, and the count of cities, again 4 bytes.
    const int64_t cityRecord = header.Size() + 4 + 87 + 4;
    // The cut falls 19 bytes into the city record plus 2 of the 4 bytes that count its name, hence
    // "Wanted to read 4 bytes, could only read 2".
    const QByteArray truncated = full.left(cityRecord + 19 + 2);

    fmwriter::SaveGameWriter game;
    game.AddGameDatabase(truncated);
    Record(true);
    db.FileName = dir.filePath("cut.fm");
    QFile f(db.FileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(game.Data());
    f.close();
    // Done without the fixture's Load, which returns the message alone, because the type of the
    // exception matters here. Handlers are tried in order, so a table error is ruled out before
    // the plain short read is accepted.
    try {
        db.Load();
        FAIL() << "no error";
    } catch (const EFMLoadError& e) {
        FAIL() << "wrapped as a table error: " << e.what();
    } catch (const EFileCorruptError& e) {
        EXPECT_EQ(e.Message(),
                  "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 2 bytes.");
    }
    EXPECT_EQ(StatusTexts(events).last(), "Skipping Cities");
}

// After the load every reference is a record of the right table or nil.
TEST_F(LoadSequenceTest, LinksAfterLoad) {
    ASSERT_EQ(Load(SavedGame(GameDb(World(244), 244))), "");

    // Teams 0 and 2 both store owner 0 and differ only in the container type, which must lead one
    // to a club and the other to a nation.
    const std::pair<int32_t, TFMTeamCont*> owners[] = {
        {0, db.Clubs->Get(0)}, {1, db.Clubs->Get(1)}, {2, db.Nations->Get(0)}, {3, nullptr}};
    for (const auto& [team, owner] : owners) EXPECT_EQ(db.Teams->Get(team)->Owner, owner) << "team " << team;
    EXPECT_EQ(db.Teams->Get(0)->Members.Get(1), db.People->GetPerson(6));

    struct PersonLinks {
        int32_t position;
        TFMTeam* team;
        TFMNation* nation;
    };
    // Person 3 stores team -1 and nation 5, and both must come out as nil. Position 4 is left out
    // here and checked after the loop.
    const PersonLinks people[] = {
        {0, db.Teams->Get(0), db.Nations->Get(0)}, {1, db.Teams->Get(1), db.Nations->Get(1)},
        {2, nullptr, db.Nations->Get(1)},          {3, nullptr, nullptr},
        {5, db.Teams->Get(3), db.Nations->Get(0)}, {6, db.Teams->Get(0), db.Nations->Get(1)},
    };
    for (const PersonLinks& p : people) {
        SCOPED_TRACE(p.position);
        const TFMPerson* person = db.People->GetPerson(p.position);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->Team, p.team);
        EXPECT_EQ(person->Nation, p.nation);
    }
    EXPECT_EQ(db.People->GetPerson(4), nullptr) << "a placeholder";

    // Pairs a position in People with the expected playing data, in the order of PlayerList.
    // Person 5 stores position 4 in a table of two, so its link is nil, yet it stays in the list.
    const std::pair<int32_t, TFMPlayingData*> players[] = {
        {0, db.PlayingData->Get(0)}, {2, db.PlayingData->Get(1)}, {5, nullptr}};
    ASSERT_EQ(db.People->PlayerList.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const auto [position, playingData] = players[i];
        SCOPED_TRACE(position);
        TFMPerson* person = db.People->PlayerList.Get(i);
        ASSERT_EQ(person, db.People->GetPerson(position));
        EXPECT_EQ(person->AsPlayer()->GetPlayerData()->PlayingData, playingData);
    }
    // A person of type 3 is player and staff at once: the loop above checked its playing data, and
    // here its other two data records must be linked as well.
    auto* staff = dynamic_cast<TFMPlayerNonPlayer*>(db.People->GetPerson(2));
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->NonPlayerData->NonPlayingData, db.NonPlayingData->Get(1));
    EXPECT_EQ(staff->PersonData, db.PersonData->Get(2));
}

// Every load starts from empty tables, also one that fails before reading any.
TEST_F(LoadSequenceTest, ASecondLoadReplacesTheFirst) {
    ASSERT_EQ(Load(SavedGame(GameDb(World(241), 241))), "");
    ASSERT_EQ(Counts(), WorldCounts);

    fmwriter::GameTables small;
    // Type 8 does not enter the list of players, so the person at position 1 becomes its first
    // entry. That person's nation 0 exists in the first world but not in this one, so a link there
    // would point to a leftover.
    small.people = Table(std::vector{Person(8, -1, -1), Person(3, -1, 0)}, 230, fmwriter::WritePerson);
    small.playingData = PlainTable(std::vector<fmwriter::PlayingDataRecord>(1), &fmwriter::WritePlayingData);
    ASSERT_EQ(Load(SavedGame(GameDb(small, 230))), "");
    EXPECT_EQ(db.DatabaseVersion, 230);
    EXPECT_EQ(Counts(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 1}));
    EXPECT_EQ(db.People->PlayerList.Get(0), db.People->GetPerson(1));
    EXPECT_EQ(db.People->GetPerson(1)->Nation, nullptr);

    // The length is given because the text contains zero bytes; without it QByteArray would end at
    // the first of them.
    EXPECT_EQ(Load(QByteArray("\x02\x01 mf.\x03\x00\x00", 9)),
              "The file doesn't seem to be a valid FM saved game.");
    // The tables are emptied before the file is recognized, so a refused file does not leave the
    // previous game in place.
    EXPECT_EQ(Counts(), std::vector<int32_t>(12, 0));
}
