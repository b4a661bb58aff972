#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <vector>

#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/model/personkinds.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "writer/bytewriter.h"
#include "writer/contractrecords.h"
#include "writer/gamedatabasewriter.h"
#include "writer/namerecords.h"
#include "writer/persondatarecords.h"
#include "writer/personrecords.h"
#include "writer/savegamewriter.h"
#include "writer/tablewriter.h"
#include "writer/worldrecords.h"

namespace varrow::test {

// People of the small world by their place in the people table, with their list names.
enum WorldPerson : int32_t {
    Tomas = 0,   // "Varek, Tomas": Castor Vale first team, full contract with clauses
    Anna = 1,    // "smith, Anna": in both teams of Castor Vale
    Staff = 2,   // "Zimmer, Zed": staff, in the first team; no player
    John = 3,    // "Smith, John": on loan at Dunmore, no full contract
    Al = 4,      // "SMITHERS, Al": free agent, no contract, unset date of birth
    Youth = 5,   // "Pia": youth player; no player
    Pia = 6,     // "Ólafsson, Pia": player and staff, Castor Vale Reserves
    Bebeto = 7,  // common name "Bebeto", second nationality
};

constexpr int32_t uniqueIDOf(int32_t person) {
    return 1000 + person;
}

// A small saved game written with the writers and loaded through the database, as the program
// loads one. Game date: day 214 of 2005, game id 31.
class SearchWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile file(gamePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(savedGame());
        file.close();
        db.fileName = gamePath();
        db.load();
        sources.bindDatabase(&db);
    }

    QString gamePath() const { return dir.filePath(QStringLiteral("world.fm")); }
    QString filePath(const QString& name) const { return dir.filePath(name); }

    Person* person(int32_t index) const { return db.people->person(index); }

    // The row a person is shown in, or -1.
    int32_t rowOf(int32_t index) const {
        for (int32_t row = 0; row < search.count(); ++row)
            if (search.rowPlayer(row) == person(index)) return row;
        return -1;
    }

    // The people of the rows, in display order.
    std::vector<int32_t> rows() const {
        std::vector<int32_t> rows;
        for (int32_t row = 0; row < search.count(); ++row)
            rows.push_back(search.rowPlayer(row)->uniqueID - 1000);
        return rows;
    }

    // The people of Results, in listing order.
    std::vector<int32_t> listed() const {
        std::vector<int32_t> listed;
        for (const Person* person : search.results()) listed.push_back(person->uniqueID - 1000);
        return listed;
    }

    static QByteArray savedGame();

    // Every test runs under the locale it sets, from before the list is made (the list takes the
    // locale when it is made) until after it is gone, and leaves the locale it found: no result
    // depends on the order the tests run in or on the environment.
    struct ScopedLocale {
        explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
        ~ScopedLocale() { QLocale::setDefault(saved); }
        const QLocale saved = QLocale();
    };
    ScopedLocale m_locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    SaveGameDatabase db;
    ResultList search;
    ResultSources sources{search};
};

inline QByteArray SearchWorldTest::savedGame() {
    using namespace fmwriter;
    constexpr int16_t v = 244;
    const auto table = [](const auto& records, auto write) {
        ByteWriter out;
        writeTable(out, records, v, write);
        return out.data();
    };
    const auto plain = [](const auto& records, auto write) {
        ByteWriter out;
        writePlainTable(out, records, write);
        return out.data();
    };
    GameTables t;

    ClubRecord castor;
    castor.nation = 0;
    castor.owner.name = QStringLiteral("Castor Vale");
    castor.owner.teams = {0, 1};
    ClubRecord dunmore;
    dunmore.nation = 1;
    dunmore.owner.name = QStringLiteral("Dunmore");
    dunmore.owner.teams = {2};
    t.clubs = table(std::vector{castor, dunmore}, writeClub);

    CompetitionRecord premier;
    premier.name = QStringLiteral("Premier Division");
    t.competitions = table(std::vector{premier}, writeCompetition);

    NationRecord norlund;
    norlund.groupMembership = 2;
    norlund.owner.name = QStringLiteral("Norlund");
    NationRecord pelavia;
    pelavia.owner.name = QStringLiteral("Pelavia");
    t.nations = table(std::vector{norlund, pelavia}, writeNation);

    const auto names = [&](std::initializer_list<const char*> list) {
        std::vector<NameRecord> records;
        for (const char* name : list)
            records.push_back({0, QString::fromUtf8(name), 0, static_cast<int32_t>(records.size())});
        return table(records, writeName);
    };
    t.firstNames = names({"Tomas", "Anna", "John", "Al", "Pia", "Zed"});
    t.secondNames = names({"Varek", "smith", "Smith", "SMITHERS", "Ólafsson", "Zimmer"});
    t.commonNames = names({"Bebeto"});

    TeamRecord first;
    first.reputation = 5000;
    first.competition = 0;
    first.members = {Tomas, Anna, Staff, Bebeto};
    first.base.owner = 0;
    TeamRecord reserves;
    reserves.reputation = 1200;
    reserves.competition = 0;
    reserves.members = {Anna, Pia};
    reserves.base.teamType = 1;
    reserves.base.owner = 0;
    TeamRecord dunmoreFirst;
    dunmoreFirst.reputation = 3000;
    dunmoreFirst.competition = 0;
    dunmoreFirst.members = {John};
    dunmoreFirst.base.owner = 1;
    t.teams = table(std::vector{first, reserves, dunmoreFirst}, writeTeam);

    const auto fullContract = [](int32_t club, uint16_t day, uint16_t year) {
        ContractRecord c;
        c.contractType = 0;
        c.employer = club;
        c.expiryDay = day;
        c.expiryYear = year;
        return c;
    };
    std::vector<PersonRecord> people(8);
    for (int32_t i = 0; i < 8; ++i) {
        people[i].uniqueId = uniqueIDOf(i);
        people[i].rowId = i;
        people[i].personData = i;
        people[i].nation = 0;
    }
    const auto player = [&](int32_t i, int32_t firstName, int32_t second, int32_t team, int16_t ability,
                            int32_t playing) {
        people[i].firstName = firstName;
        people[i].secondName = second;
        people[i].team = team;
        people[i].playerPart.currentAbility = ability;
        people[i].playerPart.playingData = playing;
    };

    player(Tomas, 0, 0, 0, 150, 0);
    PersonRecord& tomas = people[Tomas];
    tomas.playerPart.potentialAbility = 170;
    tomas.playerPart.value = 1250000;
    tomas.playerPart.saleValue = 2000000;
    tomas.playerPart.homeReputation = -5;
    tomas.dateOfBirth = {100, 1980};
    tomas.dateJoinedClub = {200, 2003};
    tomas.caps = 12;
    tomas.internationalGoals = 3;
    tomas.contracts = {fullContract(0, 150, 2008)};
    ContractRecord& tomasContract = tomas.contracts[0];
    tomasContract.wage = 12500;
    tomasContract.leavingOnBosman = 1;
    tomasContract.clauses = {{0, 500}, {1, 300}, {9, 400}};
    tomasContract.squadStatus = 1;
    tomasContract.perceivedSquadStatus = 3;
    tomasContract.transferStatus = 1 | 8;
    tomasContract.happiness = 200;

    player(Anna, 1, 1, 0, 120, 1);
    people[Anna].contracts = {fullContract(0, 10, 2006)};

    people[Staff].recordType = 1;
    people[Staff].firstName = 5;
    people[Staff].secondName = 5;
    people[Staff].team = 0;

    player(John, 2, 2, 2, 150, 2);
    ContractRecord loan;
    loan.contractType = 1;
    loan.employer = 1;
    loan.squadStatus = 4;
    people[John].contracts = {loan};
    people[John].nation = 1;

    player(Al, 3, 3, -1, 90, 3);
    people[Al].nation = 1;
    people[Al].dateOfBirth = {1, 1900};
    people[Al].dateJoinedClub = {0, 2004};

    people[Youth].recordType = 8;
    people[Youth].firstName = 4;
    people[Youth].secondName = -1;

    player(Pia, 4, 4, 1, 120, 4);
    people[Pia].recordType = 3;
    people[Pia].contracts = {fullContract(0, 40, 2007)};

    player(Bebeto, 0, 0, 0, 60, 5);
    people[Bebeto].commonName = 0;
    people[Bebeto].contracts = {fullContract(0, 1, 2009)};
    people[Bebeto].otherNationsFlag = 1;
    people[Bebeto].otherNations = {{2, 9, 1}};
    t.people = table(people, writePerson);

    t.personData = plain(std::vector<PersonDataRecord>(8), &writePersonData);

    std::vector<PlayingDataRecord> playing(6);
    // Tomas: a right-sided defender. Al: a goalkeeper. Pia: a central midfielder.
    playing[0].rating(2) = 15;
    playing[0].rating(14) = 16;
    playing[0].rating(9) = 15;
    playing[3].rating(0) = 18;
    playing[4].rating(4) = 17;
    playing[4].rating(11) = 16;
    for (int i = 0; i < 6; ++i) {
        playing[i].rowID = i;
        playing[i].uniqueID = 2000 + i;
        // Different enough for every player to have his own scout rating.
        for (int a = 0; a < PlayingDataRecord::attributes; ++a)
            playing[i].attribute(a) = static_cast<int8_t>(4 + (a * 7 + i * 5) % 15);
    }
    t.playingData = plain(playing, &writePlayingData);
    t.nonPlayingData = plain(std::vector<NonPlayingDataRecord>(2), &writeNonPlayingData);

    GameDatabaseOptions options;
    options.version = v;
    SaveGameWriter game;
    game.addKind1Entry().addGameDatabase(gameDatabase(t, options)).addGameInfo(gameInfo(31));
    return game.data();
}

}  // namespace varrow::test
