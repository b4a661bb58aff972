#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

#include "ByteWriter.h"
#include "WorldRecords.h"
#include "database/FMDatabaseContainer.h"
#include "savefile/FMFileStream.h"
#include "savefile/StreamSource.h"

namespace varrow::test {

inline std::unique_ptr<TFMFileStream> StreamOver(const QByteArray& bytes) {
    return std::make_unique<TFMFileStream>(std::make_unique<TMemorySource>(bytes));
}

inline std::vector<int16_t> AllVersions() {
    std::vector<int16_t> versions;
    for (int16_t v = 203; v <= 244; ++v) versions.push_back(v);
    return versions;
}

// Writes the records as a table and loads it; the table must take every byte.
template <class Table, class Record, class WriteBody>
void LoadTable(Table& table, const std::vector<Record>& records, int16_t version, WriteBody writeBody) {
    fmwriter::ByteWriter out;
    fmwriter::WriteTable(out, records, version, writeBody);
    auto stream = StreamOver(out.Data());
    table.LoadFromStream(*stream, version);
    EXPECT_EQ(stream->BytesLeft(), 0);
}

// Stands in for the people table: count plain records whose positions can be referred to.
class TPeopleStandIn : public TFMDatabaseContainer {
public:
    explicit TPeopleStandIn(int32_t count) : TFMDatabaseContainer("Person", "TPeopleStandIn") {
        fmwriter::ByteWriter out;
        out.S32(count);
        for (int32_t i = 0; i < count; ++i) out.U8(0).S32(i).S32(9000 + i);
        LoadFromStream(*StreamOver(out.Data()), 230);
    }

protected:
    std::unique_ptr<TFMDatabaseEntity> CreateEntity(uint8_t) override {
        return std::make_unique<TFMDatabaseEntity>();
    }
};

}  // namespace varrow::test
