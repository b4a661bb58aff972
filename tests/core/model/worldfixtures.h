#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/io/filestream.h"
#include "core/io/streamsource.h"
#include "core/records/databasetable.h"
#include "writer/bytewriter.h"
#include "writer/worldrecords.h"

namespace varrow::test {

inline std::unique_ptr<FileStream> streamOver(const QByteArray& bytes) {
    return std::make_unique<FileStream>(std::make_unique<MemorySource>(bytes));
}

inline std::vector<int16_t> allVersions() {
    std::vector<int16_t> versions;
    for (int16_t v = 203; v <= 244; ++v) versions.push_back(v);
    return versions;
}

// Writes the records as a table and loads it; the table must take every byte.
template <class Table, class Record, class WriteBody>
void loadTable(Table& table, const std::vector<Record>& records, int16_t version, WriteBody writeBody) {
    fmwriter::ByteWriter out;
    fmwriter::writeTable(out, records, version, writeBody);
    auto stream = streamOver(out.data());
    table.loadFromStream(*stream, version);
    EXPECT_EQ(stream->bytesLeft(), 0);
}

// Stands in for the people table: count plain records whose positions can be referred to.
class PeopleStandIn : public DatabaseTable {
public:
    explicit PeopleStandIn(int32_t count) : DatabaseTable("Person", "TPeopleStandIn") {
        fmwriter::ByteWriter out;
        out.S32(count);
        for (int32_t i = 0; i < count; ++i) out.U8(0).S32(i).S32(9000 + i);
        loadFromStream(*streamOver(out.data()), 230);
    }

protected:
    DatabaseRecord* createEntity(uint8_t, RecordArena& arena) override {
        return arena.create<DatabaseRecord>();
    }
};

}  // namespace varrow::test
