#pragma once

#include <array>
#include <cstdint>

#include "database/FMDatabaseEntity.h"
#include "model/FMPlainTable.h"

namespace varrow {

// A staff member's attributes. Varrow reads them but shows none, so they stay raw bytes in file order.
class TFMNonPlayingData : public TFMDatabaseEntity {
public:
    static constexpr int LeadingBytes = 19;
    static constexpr int TrailingBytes = 8;

    void LoadFromStream(TFMFileStream& stream, int16_t version) override;

    std::array<uint8_t, LeadingBytes + TrailingBytes> Values{};
};

class TFMNonPlayingDataContainer : public TFMPlainTable<TFMNonPlayingData> {
public:
    TFMNonPlayingDataContainer() : TFMPlainTable("Non Playing Data", "TFMNonPlayingDataContainer") {}
};

}  // namespace varrow
