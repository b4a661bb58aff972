#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "core/game/savegamedatabase.h"
#include "core/model/person.h"
#include "core/model/personcontainer.h"
#include "core/model/personname.h"
#include "writer/bytewriter.h"
#include "writer/gamedatabasewriter.h"
#include "writer/namerecords.h"
#include "writer/persondatarecords.h"
#include "writer/personrecords.h"
#include "writer/savegamewriter.h"
#include "writer/tablewriter.h"
#include "writer/worldrecords.h"

namespace varrow::test {

// A player as the writer writes him: the person record and his own person and playing data.
struct PlayerRecord {
    fmwriter::PersonRecord person;
    fmwriter::PersonDataRecord personal;
    fmwriter::PlayingDataRecord playing;
};

// A small saved game, written with the writers and loaded the way the program loads a game. The Add
// functions return the record's position in its table, which is what the records refer to each
// other by. Players are told apart by their second name.
class SearchWorld {
public:
    static constexpr uint8_t byClub = 0;
    static constexpr uint8_t byNation = 1;

    int32_t addNation(const QString& name, uint8_t groupMembership = 0) {
        fmwriter::NationRecord nation;
        nation.groupMembership = groupMembership;
        nation.owner.name = name;
        nation.owner.altName = QString();
        return append(nations, nation, nation.owner);
    }

    int32_t addCompetition(const QString& choiceName, const QString& name = QStringLiteral("League")) {
        fmwriter::CompetitionRecord competition;
        competition.choiceName = choiceName;
        competition.name = name;
        return append(competitions, competition, competition);
    }

    int32_t addClub(const QString& name, int32_t nation, const QString& altName = QString()) {
        fmwriter::ClubRecord club;
        club.nation = nation;
        club.owner.name = name;
        club.owner.altName = altName;
        club.linkedPerson = -1;
        return append(clubs, club, club.owner);
    }

    // A team of the club or nation; it joins the owner's teams.
    int32_t addTeam(int32_t owner, uint8_t ownerType = byClub, int32_t competition = -1,
                    uint16_t reputation = 0, int8_t teamType = 0) {
        fmwriter::TeamRecord team;
        team.reputation = reputation;
        team.competition = competition;
        team.linkedPerson = -1;
        team.base.teamType = teamType;
        team.base.teamContainerType = ownerType;
        team.base.owner = owner;
        const int32_t position = append(teams, team, team.base);
        (ownerType == byClub ? clubs[owner].owner.teams : nations[owner].owner.teams).push_back(position);
        return position;
    }

    // A player born on day 120 of 1980, of the first nation when there is one, without team or
    // contract. An empty first name leaves him without one.
    PlayerRecord& addPlayer(const QString& secondName, const QString& firstName = QStringLiteral("John")) {
        PlayerRecord& player = players.emplace_back();
        player.person.firstName = firstName.isEmpty() ? -1 : name(firstNames, firstName);
        player.person.secondName = name(secondNames, secondName);
        player.person.nation = nations.empty() ? -1 : 0;
        return player;
    }
    void setCommonName(PlayerRecord& player, const QString& text) {
        player.person.commonName = name(commonNames, text);
    }

    // A person without a player part (staff or youth), who never takes part in a search.
    void addNonPlayer(uint8_t recordType, const QString& secondName) {
        PlayerRecord& other = addPlayer(secondName);
        other.person.recordType = recordType;
    }

    // Writes the saved game and loads it; the database is the world's until the next Load.
    SaveGameDatabase& load() {
        fmwriter::GameTables tables;
        tables.nations = table(nations, fmwriter::writeNation);
        tables.competitions = table(competitions, fmwriter::writeCompetition);
        tables.clubs = table(clubs, fmwriter::writeClub);
        tables.teams = table(teams, fmwriter::writeTeam);
        tables.firstNames = table(firstNames, fmwriter::writeName);
        tables.secondNames = table(secondNames, fmwriter::writeName);
        tables.commonNames = table(commonNames, fmwriter::writeName);

        std::vector<fmwriter::PersonRecord> people;
        std::vector<fmwriter::PersonDataRecord> personal;
        std::vector<fmwriter::PlayingDataRecord> playing;
        for (PlayerRecord& player : players) {
            player.person.rowId = static_cast<int32_t>(people.size());
            player.person.uniqueId = 7000 + player.person.rowId;
            player.person.personData = static_cast<int32_t>(personal.size());
            player.person.playerPart.playingData = static_cast<int32_t>(playing.size());
            people.push_back(player.person);
            personal.push_back(player.personal);
            playing.push_back(player.playing);
        }
        fmwriter::ByteWriter out;
        fmwriter::writePeople(out, people, version);
        tables.people = out.data();
        tables.personData = plainTable(personal, fmwriter::writePersonData);
        tables.playingData = plainTable(playing, fmwriter::writePlayingData);

        fmwriter::GameDatabaseOptions options;
        options.version = version;
        options.gameDay = gameDay;
        options.gameYear = gameYear;
        fmwriter::SaveGameWriter game;
        game.addGameDatabase(fmwriter::gameDatabase(tables, options)).addGameInfo(fmwriter::gameInfo(1));
        const QString path = dir.filePath(QStringLiteral("world.fm"));
        EXPECT_TRUE(game.writeTo(path));
        database = std::make_unique<SaveGameDatabase>();
        database->fileName = path;
        database->load();
        return *database;
    }

    // The loaded person of a player, by his position among the people.
    Person& person(int32_t position) const { return *database->people->person(position); }

    int16_t version = 244;
    uint16_t gameDay = 214;
    uint16_t gameYear = 2005;
    std::vector<fmwriter::NationRecord> nations;
    std::vector<fmwriter::CompetitionRecord> competitions;
    std::vector<fmwriter::ClubRecord> clubs;
    std::vector<fmwriter::TeamRecord> teams;
    std::vector<fmwriter::NameRecord> firstNames, secondNames, commonNames;
    std::deque<PlayerRecord> players;
    std::unique_ptr<SaveGameDatabase> database;

private:
    template <class Record, class BasePair>
    static int32_t append(std::vector<Record>& table, Record& record, BasePair& basePair) {
        const auto position = static_cast<int32_t>(table.size());
        basePair.rowId = position;
        basePair.uniqueId = 100 + position;
        table.push_back(record);
        return position;
    }
    static int32_t name(std::vector<fmwriter::NameRecord>& table, const QString& text) {
        fmwriter::NameRecord name;
        name.name = text;
        return append(table, name, name);
    }
    template <class Record, class Write>
    QByteArray table(const std::vector<Record>& records, Write write) const {
        fmwriter::ByteWriter out;
        fmwriter::writeTable(out, records, version, write);
        return out.data();
    }
    template <class Record>
    static QByteArray plainTable(const std::vector<Record>& records,
                                 void (*write)(fmwriter::ByteWriter&, const Record&)) {
        fmwriter::ByteWriter out;
        fmwriter::writePlainTable(out, records, write);
        return out.data();
    }

    QTemporaryDir dir;
};

// Sets the locale the program's sorting follows, for as long as the guard lives.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_saved;
};

// The second names of the people in the list, in its order.
inline QStringList secondNames(const std::vector<Person*>& people) {
    QStringList names;
    for (const Person* person : people) names << (person->secondName ? person->secondName->name : QString());
    return names;
}

}  // namespace varrow::test
