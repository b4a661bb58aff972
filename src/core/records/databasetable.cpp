#include "core/records/databasetable.h"

#include <algorithm>
#include <new>

#include "core/records/corruptdata.h"
#include "core/io/filestream.h"
#include "core/base/errors.h"

namespace varrow {

namespace {
// The smallest record there is: its type byte and the base pair.
constexpr int64_t MinimumRecordBytes = 9;
}  // namespace

DatabaseTable::DatabaseTable(QString kindWord, QString className)
    : m_kindWord(std::move(kindWord)), m_className(std::move(className)) {}

DatabaseTable::~DatabaseTable() = default;

void DatabaseTable::clear() {
    m_records.clear();
    m_index.clear();
}

void DatabaseTable::loadFromStream(FileStream& stream, int16_t version) {
    const int32_t count = stream.readS32();
    if (count < 0) raiseCorruptData(m_kindWord, QStringLiteral("Record Count: "), count);

    // One slot and one bucket per record, but never more than the bytes left could hold: a damaged
    // count must not turn into a huge allocation before the first record fails to load.
    const int32_t plausible =
        static_cast<int32_t>(std::min<int64_t>(count, stream.bytesLeft() / MinimumRecordBytes + 1));
    m_records.reserve(m_records.size() + static_cast<size_t>(plausible));
    m_index.setBucketCount(plausible);

    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<DatabaseRecord> record;
        try {
            record = createEntity(stream.readU8());
            record->loadFromStream(stream, version);
        } catch (const FileCorruptError& e) {
            const int64_t position = stream.position();
            throw LoadError(QStringLiteral("Error Loading Entity Number: %1\r\nFile Position: %2\r\n"
                                              "Database Version: %3\r\n")
                                       .arg(i)
                                       .arg(position)
                                       .arg(version) +
                                   e.message(),
                               position);
        } catch (const std::bad_alloc&) {
            const int64_t position = stream.position();
            throw LoadError(QStringLiteral("Out of memory while loading Entity Number: %1 from: %2")
                                   .arg(i)
                                   .arg(m_className),
                               position);
        }
        m_index.put(record->uniqueID, record.get());
        m_records.push_back(std::move(record));
        doProgress(i, count);
    }
}

void DatabaseTable::convertEach(const QString& kind,
                                       const std::function<void(DatabaseRecord&)>& resolve) {
    doStatus(QStringLiteral("Converting ") + kind + QStringLiteral(" Indexes"));
    const int32_t n = count();
    for (int32_t i = 0; i < n; ++i) {
        resolve(*m_records[static_cast<size_t>(i)]);
        doProgress(i, n);
    }
}

}  // namespace varrow
