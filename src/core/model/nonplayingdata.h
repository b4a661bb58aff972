#pragma once

#include <array>
#include <cstdint>

#include "core/model/plaintable.h"
#include "core/records/databaserecord.h"

namespace varrow {

// A staff member's attributes. Varrow reads them but shows none, so they stay raw bytes in file order.
class NonPlayingData : public DatabaseRecord {
public:
    static constexpr bool releasedWithArena = true;

    static constexpr int leadingBytes = 19;
    static constexpr int trailingBytes = 8;

    void loadFromStream(FileStream& stream, int16_t version) override;

    std::array<uint8_t, leadingBytes + trailingBytes> values{};
};

class NonPlayingDataContainer : public PlainTable<NonPlayingData> {
public:
    NonPlayingDataContainer() : PlainTable("Non Playing Data", "TFMNonPlayingDataContainer") {}
};

}  // namespace varrow
