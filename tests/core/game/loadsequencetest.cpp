/*
 * Feeds SaveGameDatabase small written worlds and checks the order of the load, what it reports
 * and how references end up. World describes one set of tables with known bad positions, gameDb
 * and savedGame wrap them into a file, and expectedEvents spells out the status texts and
 * percentages that such a load must produce. The fixture keeps one database across several loads,
 * so tests can also show that old contents do not survive. The sequence under test is clearing,
 * finding the game database, reading or skipping its sections in order, then linking the tables.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personkinds.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "writer/bytewriter.h"
#include "writer/gamedatabasewriter.h"
#include "writer/namerecords.h"
#include "writer/persondatarecords.h"
#include "writer/personrecords.h"
#include "writer/savegamewriter.h"
#include "writer/tablewriter.h"
#include "writer/worldrecords.h"

using namespace varrow;
using fmwriter::ByteWriter;
using fmwriter::PersonRecord;

namespace {

template <class Record, class WriteBody>
QByteArray table(const std::vector<Record>& records, int16_t version, WriteBody writeBody) {
    ByteWriter out;
    fmwriter::writeTable(out, records, version, writeBody);
    return out.data();
}

// For tables whose writer takes no version, so the records come out the same whichever version the
// game is written for.
template <class Record>
QByteArray plainTable(const std::vector<Record>& records, void (*write)(ByteWriter&, const Record&)) {
    ByteWriter out;
    fmwriter::writePlainTable(out, records, write);
    return out.data();
}

// The owner is a position within the table that ownerTable selects: 0 for clubs, 1 for nations.
fmwriter::TeamRecord team(uint8_t ownerTable, int32_t owner, std::vector<int32_t> members) {
    fmwriter::TeamRecord team;
    team.base.teamContainerType = ownerTable;
    team.base.owner = owner;
    team.members = std::move(members);
    return team;
}

// Team, nation and playing data are positions in their tables, and -1 refers to nothing.
PersonRecord person(uint8_t recordType, int32_t team, int32_t nation, int32_t playingData = 0) {
    PersonRecord person;
    person.recordType = recordType;
    person.team = team;
    person.nation = nation;
    person.playerPart.playingData = playingData;
    return person;
}

// A small world. Positions outside their tables: team 3's owner, person 2's team, person 3's nation
// and person 5's playing data.
fmwriter::GameTables World(int16_t v) {
    fmwriter::GameTables t;

    // Its nation is left at the record's default; only Southgate sets one. The numbers in teams
    // are positions in the team table built below.
    fmwriter::ClubRecord northfield;
    northfield.owner.name = QStringLiteral("Northfield");
    northfield.owner.teams = {0};
    fmwriter::ClubRecord southgate;
    southgate.nation = 1;
    southgate.owner.name = QStringLiteral("Southgate");
    southgate.owner.teams = {1};
    t.clubs = table(std::vector{northfield, southgate}, v, fmwriter::writeClub);

    t.competitions = table(std::vector{fmwriter::CompetitionRecord()}, v, fmwriter::writeCompetition);

    fmwriter::NationRecord varland;
    varland.owner.name = QStringLiteral("Varland");
    varland.owner.teams = {2};
    fmwriter::NationRecord estoria;
    estoria.owner.name = QStringLiteral("Estoria");
    t.nations = table(std::vector{varland, estoria}, v, fmwriter::writeNation);

    const auto names = [v](std::initializer_list<const char*> list) {
        std::vector<fmwriter::NameRecord> records;
        // The size is taken before the record is added, so the last field equals the record's own
        // position: 0, 1, 2.
        for (const char* name : list) records.push_back({0, name, 0, static_cast<int32_t>(records.size())});
        return table(records, v, fmwriter::writeName);
    };
    t.firstNames = names({"Ada", "Bo", "Cy"});
    t.secondNames = names({"Dunn", "Eze", "Fox"});
    t.commonNames = names({"Gigi"});

    // Team 0 holds people 0 and 6, team 2 belongs to nation 0, and team 3 names club 7 where the
    // table has only two.
    t.teams = table(std::vector{team(0, 0, {0, 6}), team(0, 1, {1}), team(1, 0, {}), team(0, 7, {5})}, v,
                    fmwriter::writeTeam);

    // Person 1, with the second person data record. The next record is person 2, which refers to
    // both playing and non-playing data, so each of its links can be checked.
    PersonRecord staff = person(1, 1, 1);
    staff.personData = 1;
    PersonRecord both = person(3, 9, 1, 1);
    both.personData = 2;
    both.staffPart.nonPlayingData = 1;
    // Seven people at positions 0 to 6. Types 2 and 3 fill the player list, at positions 0, 2 and
    // 5; the type 8 record at position 3 does not enter it. Type 6 at position 4 is no Person at
    // all.
    t.people = table(std::vector{person(2, 0, 0), staff, both, person(8, -1, 5), person(6, 0, 0),
                                 person(2, 3, 0, 4), person(9, 0, 1)},
                     v, fmwriter::writePerson);

    // Default records are enough here, since only their number and their addresses are compared.
    // Two playing data records put person 5's position 4 out of range.
    t.personData = plainTable(std::vector<fmwriter::PersonDataRecord>(3), &fmwriter::writePersonData);
    t.playingData = plainTable(std::vector<fmwriter::PlayingDataRecord>(2), &fmwriter::writePlayingData);
    t.nonPlayingData =
        plainTable(std::vector<fmwriter::NonPlayingDataRecord>(2), &fmwriter::writeNonPlayingData);
    return t;
}

// The number of skipped records applies to each skipped section, so one argument sets how much the
// load has to pass over between its tables.
QByteArray gameDb(const fmwriter::GameTables& tables, int16_t version, int32_t skippedRecords = 2) {
    fmwriter::GameDatabaseOptions options;
    options.version = version;
    options.skippedRecords = skippedRecords;
    return fmwriter::gameDatabase(tables, options);
}

QByteArray savedGame(const QByteArray& gameDatabase) {
    fmwriter::SaveGameWriter game;
    // Another entry precedes the game database, so the load cannot simply take the first thing
    // stored.
    game.addKind0Entry().addGameDatabase(gameDatabase).addGameInfo(fmwriter::gameInfo(31));
    return game.data();
}

// Status texts of the load and the record counts behind each, in the order they come.
struct Step {
    const char* status;
    int32_t count;
};

// The events of a load of World with sections of sectionRecords records: every status text, and after
// it the percentages of its records (progress is written "#n").
QStringList expectedEvents(int32_t sectionRecords) {
    // Short name for the table below, where the skipped sections share one count while the loaded
    // ones have the fixed sizes of World.
    const int32_t s = sectionRecords;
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
        // Rounds down, so seven people give 14, 28, 42, 57, 71, 85 and 100. A count of zero never
        // enters the loop, so nothing is divided by it.
        for (int32_t i = 0; i < step.count; ++i)
            events << QStringLiteral("#%1").arg((i + 1) * 100 / step.count);
    }
    return events;
}

// Tells progress from text by the leading "#", so no status text may begin with that character.
QStringList statusTexts(const QStringList& events) {
    QStringList texts;
    for (const QString& e : events)
        if (!e.startsWith('#')) texts << e;
    return texts;
}

class LoadSequenceTest : public ::testing::Test {
protected:
    // Loads the saved game from a file; returns the error message, or an empty string on success.
    QString load(const QByteArray& savedGame) {
        // A new file name for each load, so a test can load several games in turn without
        // overwriting an earlier one.
        const QString path = dir.filePath(QStringLiteral("game%1.fm").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(savedGame);
        // Flushes the bytes to disk before the database opens the same path.
        f.close();
        db.fileName = path;
        try {
            db.load();
        } catch (const VarrowError& e) {
            return e.message();
        }
        return {};
    }
    // Selects the order in which the two handlers are set, which decides whether the tables get
    // the status handler. It does not empty events, so a test that records twice has to clear them
    // in between.
    void Record(bool statusFirst) {
        auto status = [this](const QString& text) { events << text; };
        auto progress = [this](int32_t percent) { events << QStringLiteral("#%1").arg(percent); };
        if (statusFirst) {
            db.setOnStatus(status);
            db.setOnProgress(progress);
        } else {
            db.setOnProgress(progress);
            db.setOnStatus(status);
        }
    }
    // The order must match WorldCounts and the literal lists in the tests, since the vectors are
    // compared element by element.
    std::vector<int32_t> counts() const {
        return {db.clubs->count(),       db.competitions->count(),   db.nations->count(),
                db.firstNames->count(),  db.secondNames->count(),    db.commonNames->count(),
                db.teams->count(),       db.people->count(),         db.personData->count(),
                db.playingData->count(), db.nonPlayingData->count(), db.people->playerList.count()};
    }

    QTemporaryDir dir;
    int files = 0;
    SaveGameDatabase db;
    QStringList events;
};

// Clubs, competitions, nations, first, second and common names, teams, people, person data,
// playing data, non-playing data, and finally the players.
const std::vector<int32_t> WorldCounts = {2, 1, 2, 3, 3, 1, 4, 7, 3, 2, 2, 3};

}  // namespace

// The version conditions of the sequence itself: the element size at order 12, the extra city byte
// and the extra media string. Every table after them must still land on its records.
TEST_F(LoadSequenceTest, VersionConditionsOfTheSkippedParts) {
    // Checks the writer before the reader: if both had the same wrong layout, the loads below
    // would still succeed.
    struct Growth {
        int16_t from, to;
        int64_t bytesPerRecord;  // what one record of the skipped parts gains from one version to the next
    };
    const Growth growths[] = {{203, 204, 0},       {204, 205, 86 - 48}, {205, 206, 0}, {209, 210, 0},
                              {210, 211, 87 - 86}, {206, 207, 1},       {211, 212, 0}};
    for (const Growth& g : growths) {
        SCOPED_TRACE(testing::Message() << g.from << " to " << g.to);
        // The tables are empty, so the files differ only in the skipped parts, with three records
        // each. From 204 to 205 a record grows by 86 - 48 = 38 bytes, which makes 114 in total.
        EXPECT_EQ(gameDb({}, g.to, 3).size() - gameDb({}, g.from, 3).size(), 3 * g.bytesPerRecord)
            << "the writer disagrees with the layout";
    }

    // Takes in both sides of each change in size. A skip that is off by a byte would make the
    // following tables start in the wrong place and spoil their counts.
    for (int16_t version : {203, 204, 205, 206, 207, 210, 211, 231, 232, 244}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(load(savedGame(gameDb(World(version), version, 3))), "");
        EXPECT_EQ(db.databaseVersion, version);
        EXPECT_EQ(counts(), WorldCounts);
        EXPECT_EQ(db.gameID, 31);
    }
}

TEST_F(LoadSequenceTest, EveryStatusTextAndProgressInOrder) {
    Record(true);
    ASSERT_EQ(load(savedGame(gameDb(World(241), 241, 2))), "");
    EXPECT_EQ(events, expectedEvents(2));
}

// A section of no records reads its count and reports its status, and no progress.
TEST_F(LoadSequenceTest, EmptySectionsReportNoProgress) {
    Record(true);
    ASSERT_EQ(load(savedGame(gameDb(World(230), 230, 0))), "");
    // The tables of World still report progress here; only the skipped sections are empty.
    EXPECT_EQ(events, expectedEvents(0));
    EXPECT_EQ(counts(), WorldCounts);
}

// The database hands its handlers to the tables when the progress handler is set: set the other way
// round, the tables keep no status handler and the linking passes report progress only.
TEST_F(LoadSequenceTest, HandlersReachTheTablesWhenProgressIsSetLast) {
    Record(false);
    ASSERT_EQ(load(savedGame(gameDb(World(241), 241, 2))), "");
    QStringList expected = expectedEvents(2);
    // Removes the texts but leaves the percentages of the linking passes in place, as those still
    // arrive.
    expected.removeIf([](const QString& e) { return e.startsWith(QLatin1String("Converting")); });
    EXPECT_EQ(events, expected);

    // Setting the handlers again in the working order on the same database brings the missing
    // texts back.
    events.clear();
    Record(true);
    ASSERT_EQ(load(savedGame(gameDb(World(241), 241, 2))), "");
    EXPECT_EQ(statusTexts(events), statusTexts(expectedEvents(2)));
}

// A city record cut inside the count of its name: the stream's short read ends the load as it is,
// since no table is being read.
TEST_F(LoadSequenceTest, TruncatedCityRecordIsAShortRead) {
    ByteWriter header;
    // Written only to learn the header's length; its day and year do not reach the truncated file.
    fmwriter::writeGameDatabaseHeader(header, 230, 214, 2005);
    const QByteArray full = gameDb(World(230), 230, 1);
    // With one skipped record, a 4-byte count and one 87-byte element precede the 4-byte count of
    // the cities, and the first city starts after them.
    const int64_t cityRecord = header.size() + 4 + 87 + 4;
    // Keeps 19 bytes of the city and 2 of the 4 bytes of the count that follows, which gives the
    // "4 bytes, could only read 2" in the message.
    const QByteArray truncated = full.left(cityRecord + 19 + 2);

    fmwriter::SaveGameWriter game;
    game.addGameDatabase(truncated);
    Record(true);
    // Does not use the fixture's load, because that reduces errors to their message and the type
    // of the exception matters here.
    db.fileName = dir.filePath("cut.fm");
    QFile f(db.fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(game.data());
    f.close();
    try {
        db.load();
        FAIL() << "no error";
    } catch (const LoadError& e) {
        FAIL() << "wrapped as a table error: " << e.what();
    } catch (const FileCorruptError& e) {
        EXPECT_EQ(e.message(),
                  "Data file seems to be corrupt. Wanted to read 4 bytes, could only read 2 bytes.");
    }
    EXPECT_EQ(statusTexts(events).last(), "Skipping Cities");
}

// After the load every reference is a record of the right table or nil.
TEST_F(LoadSequenceTest, LinksAfterLoad) {
    ASSERT_EQ(load(savedGame(gameDb(World(244), 244))), "");

    // Team 2 has a nation as its owner, so both kinds are compared through TeamOwner. Team 3's
    // position 7 leads to null.
    const std::pair<int32_t, TeamOwner*> owners[] = {
        {0, db.clubs->get(0)}, {1, db.clubs->get(1)}, {2, db.nations->get(0)}, {3, nullptr}};
    for (const auto& [team, owner] : owners) EXPECT_EQ(db.teams->get(team)->owner, owner) << "team " << team;
    EXPECT_EQ(db.teams->get(0)->members.get(1), db.people->person(6));

    struct PersonLinks {
        int32_t position;
        Team* team;
        Nation* nation;
    };
    // Person 2 loses only the team, as position 9 is beyond the four teams, and keeps the nation.
    // Person 3 loses both, with -1 for the team and 5 for the nation. Position 4 is left out and
    // checked on its own below.
    const PersonLinks people[] = {
        {0, db.teams->get(0), db.nations->get(0)}, {1, db.teams->get(1), db.nations->get(1)},
        {2, nullptr, db.nations->get(1)},          {3, nullptr, nullptr},
        {5, db.teams->get(3), db.nations->get(0)}, {6, db.teams->get(0), db.nations->get(1)},
    };
    for (const PersonLinks& p : people) {
        SCOPED_TRACE(p.position);
        const Person* person = db.people->person(p.position);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->team, p.team);
        EXPECT_EQ(person->nation, p.nation);
    }
    EXPECT_EQ(db.people->person(4), nullptr) << "a placeholder";

    // In the order of the player list, which follows the order of the people. A player whose
    // playing data is out of range stays in the list with a null link.
    const std::pair<int32_t, PlayingData*> players[] = {
        {0, db.playingData->get(0)}, {2, db.playingData->get(1)}, {5, nullptr}};
    ASSERT_EQ(db.people->playerList.count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const auto [position, playingData] = players[i];
        SCOPED_TRACE(position);
        Person* person = db.people->playerList.get(i);
        ASSERT_EQ(person, db.people->person(position));
        EXPECT_EQ(person->asPlayer()->playerData()->playingData, playingData);
    }
    // The cast to the concrete class gives access to the non-playing half of a person that was
    // checked as a player above.
    auto* staff = dynamic_cast<PlayerNonPlayer*>(db.people->person(2));
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->m_nonPlayerData.nonPlayingData, db.nonPlayingData->get(1));
    EXPECT_EQ(staff->personData, db.personData->get(2));
}

// Every load starts from empty tables, also one that fails before reading any.
TEST_F(LoadSequenceTest, ASecondLoadReplacesTheFirst) {
    ASSERT_EQ(load(savedGame(gameDb(World(241), 241))), "");
    ASSERT_EQ(counts(), WorldCounts);

    fmwriter::GameTables small;
    // Person 0 does not enter the player list, so person 1 becomes its first entry. Nation 0
    // existed in the first world but this nation table is empty, so a link left over from the
    // earlier load would show.
    small.people = table(std::vector{person(8, -1, -1), person(3, -1, 0)}, 230, fmwriter::writePerson);
    small.playingData = plainTable(std::vector<fmwriter::PlayingDataRecord>(1), &fmwriter::writePlayingData);
    ASSERT_EQ(load(savedGame(gameDb(small, 230))), "");
    EXPECT_EQ(db.databaseVersion, 230);
    EXPECT_EQ(counts(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 1}));
    EXPECT_EQ(db.people->playerList.get(0), db.people->person(1));
    EXPECT_EQ(db.people->person(1)->nation, nullptr);

    // The length is given because the bytes contain zeros: a plain C string would end after seven
    // of the nine.
    EXPECT_EQ(load(QByteArray("\x02\x01 mf.\x03\x00\x00", 9)),
              "The file doesn't seem to be a valid FM saved game.");
    // The refused file still emptied all twelve counts, so the second world is gone as well.
    EXPECT_EQ(counts(), std::vector<int32_t>(12, 0));
}
