#include "core/records/databasetable.h"

#include <QScopeGuard>
#include <algorithm>
#include <new>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/records/corruptdata.h"

namespace varrow {

namespace {
// The smallest record there is: its type byte and the base pair.
constexpr int64_t MinimumRecordBytes = 9;
constexpr size_t PassThroughBytes = 1 << 20;
// Records between two estimates of the memory a table's load will take.
constexpr int32_t EstimateEvery = 4096;
// The first estimate comes early, so that a large table leaves the small blocks soon.
constexpr int32_t FirstEstimate = 64;
}  // namespace

DatabaseTable::DatabaseTable(QString kindWord, QString className)
    : m_kindWord(std::move(kindWord)), m_className(std::move(className)) {}

DatabaseTable::~DatabaseTable() = default;

void DatabaseTable::clear() {
    const std::lock_guard lock(m_indexing);
    m_records.clear();
    m_records.shrink_to_fit();
    m_index.reset(0);
    m_indexed.store(true, std::memory_order_release);
    m_arena.release();
}

void DatabaseTable::buildIndex() const {
    const std::lock_guard lock(m_indexing);
    if (m_indexed.load(std::memory_order_relaxed)) return;
    std::vector<int32_t> ids;
    ids.reserve(m_records.size());
    for (const DatabaseRecord* record : m_records) ids.push_back(record->uniqueID);
    m_index.reset(static_cast<int32_t>(ids.size()));
    m_index.putAll(ids, 0);
    m_indexed.store(true, std::memory_order_release);
}

void DatabaseTable::loadFromStream(FileStream& stream, int16_t version) {
    const int32_t count = stream.readS32();
    if (count < 0) raiseCorruptData(m_kindWord, QStringLiteral("Record Count: "), count);

    // One slot per record, but never more than the bytes left could hold: a damaged count must not
    // turn into a huge allocation before the first record fails to load.
    const int32_t plausible =
        static_cast<int32_t>(std::min<int64_t>(count, stream.bytesLeft() / MinimumRecordBytes + 1));
    if (!passThrough) m_records.reserve(m_records.size() + static_cast<size_t>(plausible));
    // The index by unique id is built when first asked for, in one go over every record.
    if (!passThrough) m_indexed.store(false, std::memory_order_release);

    // Lists and parts that grow inside a record take their memory from this table's arena too.
    const CurrentArenaScope scope(m_arena);
    // The records read so far tell how much memory the rest will take, so the arena can have the
    // pages ready (the count comes from the file: a false one costs at most one block).
    const size_t bytesBefore = m_arena.bytesUsed();
    const auto ahead = qScopeGuard([this] { m_arena.prepareAhead(0); });
    ProgressSteps progress(*this, count);
    for (int32_t i = 0; i < count; ++i) {
        DatabaseRecord* record = nullptr;
        try {
            record = createEntity(stream.readU8(), m_arena);
            record->loadFromStream(stream, version);
        } catch (const FileCorruptError& e) {
            const int64_t position = stream.position();
            throw LoadError(QStringLiteral("Error Loading Entity Number: %1\r\nFile Position: %2\r\n"
                                           "Database Version: %3\r\n")
                                    .arg(i)
                                    .arg(position)
                                    .arg(version) +
                                e.message(),
                            position, e);
        } catch (const std::bad_alloc&) {
            const int64_t position = stream.position();
            throw LoadError(QStringLiteral("Out of memory while loading Entity Number: %1 from: %2")
                                .arg(i)
                                .arg(m_className),
                            position);
        }
        if (passThrough) {
            passThrough(*record);
            // The records handed on are done with: their memory is reused once a block's worth piled up.
            if (m_arena.bytesUsed() >= PassThroughBytes) m_arena.rewind();
        } else {
            m_records.push_back(record);
        }
        progress.advance(i);
        if (!passThrough && ((i + 1) % EstimateEvery == 0 || i + 1 == FirstEstimate)) {
            const size_t perRecord = (m_arena.bytesUsed() - bytesBefore) / static_cast<size_t>(i + 1);
            m_arena.prepareAhead(m_arena.bytesUsed() + perRecord * static_cast<size_t>(count - i - 1));
        }
    }
    // Records handed on keep nothing in the table, nor does the memory they passed through.
    if (passThrough) m_arena.release();
}

void DatabaseTable::convertEach(const QString& kind, const std::function<void(DatabaseRecord&)>& resolve) {
    doStatus(QStringLiteral("Converting ") + kind + QStringLiteral(" Indexes"));
    const CurrentArenaScope scope(m_arena);
    const int32_t n = count();
    ProgressSteps progress(*this, n);
    for (int32_t i = 0; i < n; ++i) {
        resolve(*m_records[static_cast<size_t>(i)]);
        progress.advance(i);
    }
}

}  // namespace varrow
