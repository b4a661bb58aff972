#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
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
#include "model/FMName.h"
#include "model/FMPerson.h"
#include "model/FMPersonContainer.h"

namespace varrow::test {

// A player as the writer writes him: the person record and his own person and playing data.
struct TPlayerRecord {
    fmwriter::PersonRecord person;
    fmwriter::PersonDataRecord personal;
    fmwriter::PlayingDataRecord playing;
};

// A small saved game, written with the writers and loaded the way the program loads a game. The Add
// functions return the record's position in its table, which is what the records refer to each
// other by. Players are told apart by their second name.
class TSearchWorld {
public:
    static constexpr uint8_t ByClub = 0;
    static constexpr uint8_t ByNation = 1;

    int32_t AddNation(const QString& name, uint8_t groupMembership = 0) {
        fmwriter::NationRecord nation;
        nation.groupMembership = groupMembership;
        nation.owner.name = name;
        nation.owner.altName = QString();
        return Append(nations, nation, nation.owner);
    }

    int32_t AddCompetition(const QString& choiceName, const QString& name = QStringLiteral("League")) {
        fmwriter::CompetitionRecord competition;
        competition.choiceName = choiceName;
        competition.name = name;
        return Append(competitions, competition, competition);
    }

    int32_t AddClub(const QString& name, int32_t nation, const QString& altName = QString()) {
        fmwriter::ClubRecord club;
        club.nation = nation;
        club.owner.name = name;
        club.owner.altName = altName;
        club.linkedPerson = -1;
        return Append(clubs, club, club.owner);
    }

    // A team of the club or nation; it joins the owner's teams.
    int32_t AddTeam(int32_t owner, uint8_t ownerType = ByClub, int32_t competition = -1,
                    uint16_t reputation = 0, int8_t teamType = 0) {
        fmwriter::TeamRecord team;
        team.reputation = reputation;
        team.competition = competition;
        team.linkedPerson = -1;
        team.base.teamType = teamType;
        team.base.teamContainerType = ownerType;
        team.base.owner = owner;
        const int32_t position = Append(teams, team, team.base);
        (ownerType == ByClub ? clubs[owner].owner.teams : nations[owner].owner.teams).push_back(position);
        return position;
    }

    // A player born on day 120 of 1980, of the first nation when there is one, without team or
    // contract. An empty first name leaves him without one.
    TPlayerRecord& AddPlayer(const QString& secondName, const QString& firstName = QStringLiteral("John")) {
        TPlayerRecord& player = players.emplace_back();
        player.person.firstName = firstName.isEmpty() ? -1 : Name(firstNames, firstName);
        player.person.secondName = Name(secondNames, secondName);
        player.person.nation = nations.empty() ? -1 : 0;
        return player;
    }
    void SetCommonName(TPlayerRecord& player, const QString& name) {
        player.person.commonName = Name(commonNames, name);
    }

    // A person without a player part (staff or youth), who never takes part in a search.
    void AddNonPlayer(uint8_t recordType, const QString& secondName) {
        TPlayerRecord& other = AddPlayer(secondName);
        other.person.recordType = recordType;
    }

    // Writes the saved game and loads it; the database is the world's until the next Load.
    TFMSaveGameDatabase& Load() {
        fmwriter::GameTables tables;
        tables.nations = Table(nations, fmwriter::WriteNation);
        tables.competitions = Table(competitions, fmwriter::WriteCompetition);
        tables.clubs = Table(clubs, fmwriter::WriteClub);
        tables.teams = Table(teams, fmwriter::WriteTeam);
        tables.firstNames = Table(firstNames, fmwriter::WriteName);
        tables.secondNames = Table(secondNames, fmwriter::WriteName);
        tables.commonNames = Table(commonNames, fmwriter::WriteName);

        std::vector<fmwriter::PersonRecord> people;
        std::vector<fmwriter::PersonDataRecord> personal;
        std::vector<fmwriter::PlayingDataRecord> playing;
        for (TPlayerRecord& player : players) {
            player.person.rowId = static_cast<int32_t>(people.size());
            player.person.uniqueId = 7000 + player.person.rowId;
            player.person.personData = static_cast<int32_t>(personal.size());
            player.person.playerPart.PlayingData = static_cast<int32_t>(playing.size());
            people.push_back(player.person);
            personal.push_back(player.personal);
            playing.push_back(player.playing);
        }
        fmwriter::ByteWriter out;
        fmwriter::WritePeople(out, people, version);
        tables.people = out.Data();
        tables.personData = PlainTable(personal, fmwriter::WritePersonData);
        tables.playingData = PlainTable(playing, fmwriter::WritePlayingData);

        fmwriter::GameDatabaseOptions options;
        options.version = version;
        options.gameDay = gameDay;
        options.gameYear = gameYear;
        fmwriter::SaveGameWriter game;
        game.AddGameDatabase(fmwriter::GameDatabase(tables, options)).AddGameInfo(fmwriter::GameInfo(1));
        const QString path = dir.filePath(QStringLiteral("world.fm"));
        EXPECT_TRUE(game.WriteTo(path));
        database = std::make_unique<TFMSaveGameDatabase>();
        database->FileName = path;
        database->Load();
        return *database;
    }

    // The loaded person of a player, by his position among the people.
    TFMPerson& Person(int32_t position) const { return *database->People->GetPerson(position); }

    int16_t version = 244;
    uint16_t gameDay = 214;
    uint16_t gameYear = 2005;
    std::vector<fmwriter::NationRecord> nations;
    std::vector<fmwriter::CompetitionRecord> competitions;
    std::vector<fmwriter::ClubRecord> clubs;
    std::vector<fmwriter::TeamRecord> teams;
    std::vector<fmwriter::NameRecord> firstNames, secondNames, commonNames;
    std::deque<TPlayerRecord> players;
    std::unique_ptr<TFMSaveGameDatabase> database;

private:
    template <class Record, class BasePair>
    static int32_t Append(std::vector<Record>& table, Record& record, BasePair& basePair) {
        const auto position = static_cast<int32_t>(table.size());
        basePair.rowId = position;
        basePair.uniqueId = 100 + position;
        table.push_back(record);
        return position;
    }
    static int32_t Name(std::vector<fmwriter::NameRecord>& table, const QString& text) {
        fmwriter::NameRecord name;
        name.name = text;
        return Append(table, name, name);
    }
    template <class Record, class Write>
    QByteArray Table(const std::vector<Record>& records, Write write) const {
        fmwriter::ByteWriter out;
        fmwriter::WriteTable(out, records, version, write);
        return out.Data();
    }
    template <class Record>
    static QByteArray PlainTable(const std::vector<Record>& records,
                                 void (*write)(fmwriter::ByteWriter&, const Record&)) {
        fmwriter::ByteWriter out;
        fmwriter::WritePlainTable(out, records, write);
        return out.Data();
    }

    QTemporaryDir dir;
};

// Sets the locale the program's sorting follows, for as long as the guard lives.
class TLocaleGuard {
public:
    explicit TLocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleGuard() { QLocale::setDefault(FSaved); }
    TLocaleGuard(const TLocaleGuard&) = delete;
    TLocaleGuard& operator=(const TLocaleGuard&) = delete;

private:
    QLocale FSaved;
};

// The second names of the people in the list, in its order.
inline QStringList SecondNames(const std::vector<TFMPerson*>& people) {
    QStringList names;
    for (const TFMPerson* person : people)
        names << (person->SecondName ? person->SecondName->Name : QString());
    return names;
}

}  // namespace varrow::test
