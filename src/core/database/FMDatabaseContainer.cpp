/*
 * Loads a table of records from a stream: a signed 32-bit count, then a type byte and a body for
 * each record. CreateEntity picks the object by that byte, the object loads itself, and FRecords
 * then owns it while FIndex refers to it by UniqueID. ConvertEach runs a callback over the records
 * in load order.
 */
#include "database/FMDatabaseContainer.h"

#include <algorithm>
#include <new>

#include "database/CorruptData.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

namespace varrow {

namespace {
// The smallest record there is: its type byte and the base pair.
constexpr int64_t MinimumRecordBytes = 9;
}  // namespace

TFMDatabaseContainer::TFMDatabaseContainer(QString kindWord, QString className)
    : FKindWord(std::move(kindWord)), FClassName(std::move(className)) {}

TFMDatabaseContainer::~TFMDatabaseContainer() = default;

// The index holds raw pointers to the records, so both are emptied together; clearing only the
// records would leave it pointing at freed objects.
void TFMDatabaseContainer::Clear() {
    FRecords.clear();
    FIndex.Clear();
}

void TFMDatabaseContainer::LoadFromStream(TFMFileStream& stream, int16_t version) {
    const int32_t count = stream.ReadS32();
    if (count < 0) RaiseCorruptData(FKindWord, QStringLiteral("Record Count: "), count);

    // One slot and one bucket per record, but never more than the bytes left could hold: a damaged
    // count must not turn into a huge allocation before the first record fails to load.
    const int32_t plausible =
        static_cast<int32_t>(std::min<int64_t>(count, stream.BytesLeft() / MinimumRecordBytes + 1));
    // With 900 bytes left, a count of a million reserves 900 / 9 + 1 = 101 slots. The present size
    // is added because loading appends to existing records.
    FRecords.reserve(FRecords.size() + static_cast<size_t>(plausible));
    FIndex.SetBucketCount(plausible);

    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<TFMDatabaseEntity> record;
        try {
            record = CreateEntity(stream.ReadU8());
            record->LoadFromStream(stream, version);
        } catch (const EFileCorruptError& e) {
            // This is where reading stopped, not where the record began. Records loaded before
            // this one stay in the container.
            const int64_t position = stream.Position();
            throw EFMLoadError(QStringLiteral("Error Loading Entity Number: %1\r\nFile Position: %2\r\n"
                                              "Database Version: %3\r\n")
                                       .arg(i)
                                       .arg(position)
                                       .arg(version) +
                                   e.Message(),
                               position);
        } catch (const std::bad_alloc&) {
            const int64_t position = stream.Position();
            throw EFMLoadError(QStringLiteral("Out of memory while loading Entity Number: %1 from: %2")
                                   .arg(i)
                                   .arg(FClassName),
                               position);
        }
        // The index entry comes first because the move leaves record null. The object itself stays
        // at its address, even when FRecords grows.
        FIndex.Put(record->UniqueID, record.get());
        FRecords.push_back(std::move(record));
        DoProgress(i, count);
    }
}

void TFMDatabaseContainer::ConvertEach(const QString& kind,
                                       const std::function<void(TFMDatabaseEntity&)>& resolve) {
    DoStatus(QStringLiteral("Converting ") + kind + QStringLiteral(" Indexes"));
    // The count is taken once, so the callback must not remove records from the container.
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        resolve(*FRecords[static_cast<size_t>(i)]);
        DoProgress(i, count);
    }
}

}  // namespace varrow
