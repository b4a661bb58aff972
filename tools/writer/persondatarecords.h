#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bytewriter.h"

namespace fmwriter {

// Person data: eight signed attribute bytes, then the base pair.
struct PersonDataRecord {
    std::array<int8_t, 8> attributes{10, 10, 10, 10, 10, 10, 10, 10};
    int32_t rowID = 0;
    int32_t uniqueID = 0;
};

// Playing data: 25 position ratings and 54 attributes as the game stores them (many relative to the
// player's ability), one skipped byte, then the base pair.
struct PlayingDataRecord {
    static constexpr int ratings = 25;
    static constexpr int attributes = 54;

    PlayingDataRecord() {
        values.fill(10);
        for (int i = 0; i < ratings; ++i) values[i] = 1;
    }
    int8_t& rating(int position) { return values[position]; }
    // attribute counts from 0 (Crossing) to 53 (Concentration).
    int8_t& attribute(int attribute) { return values[ratings + attribute]; }

    std::array<int8_t, ratings + attributes> values{};
    int32_t rowID = 0;
    int32_t uniqueID = 0;
};

// Non-playing data: 19 bytes, 7 skipped, 8 bytes, then the base pair. Values holds the 27 kept bytes.
struct NonPlayingDataRecord {
    std::array<uint8_t, 27> values{};
    int32_t rowID = 0;
    int32_t uniqueID = 0;
};

void writePersonData(ByteWriter& out, const PersonDataRecord& record);
void writePlayingData(ByteWriter& out, const PlayingDataRecord& record);
void writeNonPlayingData(ByteWriter& out, const NonPlayingDataRecord& record);

// A whole table of one of these records: int32 count, then each record after its type byte.
template <class Record>
void writePlainTable(ByteWriter& out, const std::vector<Record>& records,
                     void (*write)(ByteWriter&, const Record&), uint8_t recordType = 0) {
    out.S32(static_cast<int32_t>(records.size()));
    for (const Record& record : records) {
        out.U8(recordType);
        write(out, record);
    }
}

// The player part of a player's person record. Beyond the kept values it says what the variable-length
// blocks hold, so that tests can walk every branch; the bytes inside them are filler.
struct PlayerPartRecord {
    int16_t homeReputation = 1000;
    int16_t currentReputation = 900;
    int16_t worldReputation = 500;
    int16_t currentAbility = 100;
    int16_t potentialAbility = 150;
    int32_t playingData = 0;
    int32_t value = 250000;
    int32_t saleValue = 300000;

    // Row 13: a flag; not 0 adds 16 bytes.
    uint8_t block13Flag = 0;
    // Row 14: a flag; not 0 adds three parts: (a) entries of which each carries a bit set (2 bytes per
    // bit 1, 2, 4, 8 set), (b) entries of which each carries a flag (not 0 adds 39 bytes), (c) a flag
    // (not 0 adds 26 bytes).
    uint8_t block14Flag = 0;
    std::vector<uint8_t> block14Bits;
    std::vector<uint8_t> block14EntryFlags;
    uint8_t block14TailFlag = 0;
    // Row 15: booking-count entries by type; a type outside 0 to 4 is written as its type byte alone.
    std::vector<uint8_t> bookingTypes;
    // Row 16: a flag; not 0 adds entries, each a list of inner flags (not 0 adds 29 bytes).
    uint8_t block16Flag = 0;
    std::vector<std::vector<uint8_t>> block16Entries;
    // Row 17 (before version 207): the number of 2-byte elements.
    uint8_t oldElements = 0;
};

// The staff part of a staff member's person record: 18 bytes.
struct StaffPartRecord {
    std::array<int16_t, 5> values{};
    uint8_t byteValue = 0;
    int32_t nonPlayingData = 0;
};

void writePlayerPart(ByteWriter& out, const PlayerPartRecord& part, int16_t version);
void writeStaffPart(ByteWriter& out, const StaffPartRecord& part);

}  // namespace fmwriter
