#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace mkgame {

constexpr int32_t MinimumPeople = 30;
constexpr int32_t MaximumPeople = 2000000;
constexpr int16_t OldestVersion = 203;
constexpr int16_t NewestVersion = 244;

struct WorldOptions {
    int32_t people = 3000;
    int16_t version = 244;
    uint64_t seed = 1;
};

// What a generated world holds, under the names of the loaded database's fields: the eleven tables'
// record counts and Players, the people of record types 2 and 3.
struct WorldSummary {
    int16_t DatabaseVersion = 0;
    uint16_t GameDay = 0;  // day of the year, from 0
    uint16_t GameYear = 0;
    int32_t GameID = 0;
    int32_t Clubs = 0;
    int32_t Competitions = 0;
    int32_t Nations = 0;
    int32_t FirstNames = 0;
    int32_t SecondNames = 0;
    int32_t CommonNames = 0;
    int32_t Teams = 0;
    int32_t People = 0;
    int32_t PersonData = 0;
    int32_t PlayingData = 0;
    int32_t NonPlayingData = 0;
    int32_t Players = 0;
};

struct GeneratedWorld {
    QByteArray SaveGame;  // a whole *.fm file
    WorldSummary Summary;
};

// A synthetic saved game: nations (some in the EU), competitions, clubs with first teams, reserves and
// youth squads, national teams, and exactly options.people people: players with contracts, loans and
// release clauses, free agents, staff, officials, placeholders and one human manager with saved
// filters, each with the person, playing and non-playing data he refers to. The same options always
// give the same bytes. Raises std::invalid_argument for a people count or version out of range.
GeneratedWorld GenerateWorld(const WorldOptions& options);

// "GameDate: dd.mm.yyyy" and the other "name: value" lines varrow-mkgame prints, one per line.
QString SummaryText(const WorldSummary& summary);

}  // namespace mkgame
