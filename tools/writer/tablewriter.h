#pragma once

#include <cstdint>
#include <vector>

#include "bytewriter.h"

namespace fmwriter {

// A whole table: int32 count, then each record's type byte (the record's recordType) and its body as
// writeBody(out, record, version) writes it.
template <class Record, class WriteBody>
void writeTable(ByteWriter& out, const std::vector<Record>& records, int16_t version, WriteBody writeBody) {
    out.S32(static_cast<int32_t>(records.size()));
    for (const Record& record : records) {
        out.U8(record.recordType);
        writeBody(out, record, version);
    }
}

}  // namespace fmwriter
