#pragma once

#include <QByteArray>
#include <cstdint>

#include "bytewriter.h"

namespace fmwriter {

enum class Section { Cities, Injuries, Media, Languages, Sponsors, Stages, Weather };

// One record of a section the reader skips, in the game's shape for the version.
void writeSectionRecord(ByteWriter& out, Section section, int16_t version);
// An int32 count and that many records.
void writeSection(ByteWriter& out, Section section, int32_t count, int16_t version);
// An int32 count and count elements of filler.
void writeCountedArray(ByteWriter& out, int32_t count, int32_t elementSize);

// The eleven tables, each complete (int32 count, then records with their type bytes); an empty
// QByteArray stands for an empty table.
struct GameTables {
    QByteArray clubs, competitions, nations;
    QByteArray firstNames, secondNames, commonNames;
    QByteArray teams, people, personData, playingData, nonPlayingData;
};

struct GameDatabaseOptions {
    int16_t version = 244;
    uint16_t gameDay = 214;
    uint16_t gameYear = 2005;
    // How many records each skipped section and counted array carries.
    int32_t skippedRecords = 2;
};

// A whole game database: header, every section and table in the game's order, then a few trailing
// bytes the reader never looks at.
QByteArray gameDatabase(const GameTables& tables, const GameDatabaseOptions& options);

}  // namespace fmwriter
