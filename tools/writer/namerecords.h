#pragma once

#include <QString>
#include <cstdint>

#include "bytewriter.h"
#include "tablewriter.h"

namespace fmwriter {

// A first, second or common name.
struct NameRecord {
    uint8_t recordType = 0;
    QString name = QStringLiteral("Name");
    int32_t rowId = 0;
    int32_t uniqueId = 0;
};

void writeName(ByteWriter& out, const NameRecord& name, int16_t version);

}  // namespace fmwriter
