#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace mkgame {

constexpr int32_t MinimumPeople = 30;
constexpr int32_t MaximumPeople = 2000000;
constexpr int16_t OldestVersion = 203;
constexpr int16_t NewestVersion = 244;
constexpr int32_t MaximumAdvance = 3650;

struct WorldOptions {
    int32_t people = 3000;
    int16_t version = 244;
    uint64_t seed = 1;
    // Days between the seed's world and the one written: the same game, saved that much later.
    int32_t advanceDays = 0;
    // Names that collate in awkward ways: letter case, accents, apostrophes, hyphens, spaces, empty
    // names, names that differ only in case and names in other scripts, mixed among the usual ones.
    bool hardNames = false;
};

// What a generated world holds, under the names of the loaded database's fields: the eleven tables'
// record counts and Players, the people of record types 2 and 3.
struct WorldSummary {
    int16_t databaseVersion = 0;
    uint16_t gameDay = 0;  // day of the year, from 0
    uint16_t gameYear = 0;
    int32_t gameID = 0;
    int32_t clubs = 0;
    int32_t competitions = 0;
    int32_t nations = 0;
    int32_t firstNames = 0;
    int32_t secondNames = 0;
    int32_t commonNames = 0;
    int32_t teams = 0;
    int32_t people = 0;
    int32_t personData = 0;
    int32_t playingData = 0;
    int32_t nonPlayingData = 0;
    int32_t players = 0;
};

struct GeneratedWorld {
    QByteArray saveGame;  // a whole *.fm file
    WorldSummary summary;
};

// A synthetic saved game: nations (some in the EU), competitions, clubs with first teams, reserves and
// youth squads, national teams, and exactly options.people people (and an advance's youth intake): players
// with contracts, loans and release clauses, free agents, staff, officials, placeholders and one human
// manager with saved filters, each with the person, playing and non-playing data he refers to. The same
// options always give the same bytes; advanceDays later the same game has moved on (WorldAdvance). Raises
// std::invalid_argument for a people count, version or advance out of range.
GeneratedWorld generateWorld(const WorldOptions& options);

// "gameDate: dd.mm.yyyy" and the other "name: value" lines varrow-mkgame prints, one per line.
QString summaryText(const WorldSummary& summary);

}  // namespace mkgame
