/*
 * Passes over the unused sections of the game database by arithmetic alone. A table gives each
 * section its status text and the steps that make up one record. skipSection picks the row, reads
 * the record count and runs skipRecord that many times, which moves the stream by one record per
 * call. A wrong size in the table shifts every later read, since nothing marks where a record
 * ends.
 */
#include "core/game/skippedsections.h"

#include <array>
#include <initializer_list>

#include "core/base/loadevents.h"
#include "core/io/filestream.h"

namespace varrow {

namespace {

enum class Step : uint8_t { Bytes, WideString, ByteCountedArray };

// A wide string carries its own length, so its size is written as 0 and not read.
struct RecordStep {
    Step step;
    int32_t size;            // bytes, or the element size of a counted array
    int16_t minVersion = 0;  // present only from this database version on
};

struct SectionShape {
    SkippedSection section;
    const char* status;
    std::initializer_list<RecordStep> record;
};

constexpr auto wStr = Step::WideString;
constexpr auto skip = Step::Bytes;

// Indexed by the enum value, so the rows must stay in the order of SkippedSection.
const SectionShape Sections[] = {
    {SkippedSection::Cities,
     "Skipping Cities",
     {{skip, 19}, {wStr, 0}, {skip, 3}, {skip, 1, 207}, {skip, 8}}},
    {SkippedSection::Injuries, "Skipping Injuries", {{skip, 1}, {wStr, 0}, {skip, 2}, {wStr, 0}, {skip, 17}}},
    {SkippedSection::Media,
     "Skipping Media",
     {{skip, 1},
      {wStr, 0},
      {skip, 1},
      {wStr, 0},
      {skip, 2},
      {Step::ByteCountedArray, 4},
      {wStr, 0, 232},
      {skip, 14}}},
    {SkippedSection::Languages, "Skipping Languages", {{skip, 1}, {wStr, 0}, {skip, 21}}},
    {SkippedSection::Sponsors, "Skipping Sponsors", {{skip, 1}, {wStr, 0}, {skip, 1}, {wStr, 0}, {skip, 10}}},
    {SkippedSection::Stages,
     "Skipping Stages",
     {{skip, 1}, {wStr, 0}, {skip, 1}, {wStr, 0}, {skip, 1}, {wStr, 0}, {skip, 9}}},
    {SkippedSection::Weather, "Skipping Weather", {{skip, 1}, {wStr, 0}, {skip, 87}}},
};

void skipRecord(const SectionShape& shape, FileStream& stream, int16_t version) {
    for (const RecordStep& s : shape.record) {
        // For Cities, version 206 leaves out the single byte marked 207, and version 207 skips it.
        if (version < s.minVersion) continue;
        switch (s.step) {
            case Step::Bytes:
                stream.skip(s.size);
                break;
            case Step::WideString:
                stream.skipWideString();
                break;
            case Step::ByteCountedArray:
                // With size 4, a count byte of 3 moves the stream 1 + 12 bytes.
                stream.skipByteCountedArray(s.size);
                break;
        }
    }
}

}  // namespace

void skipSection(SkippedSection section, FileStream& stream, int16_t version, const LoadEvents& events) {
    const SectionShape& shape = Sections[static_cast<size_t>(section)];
    events.doStatus(QString::fromLatin1(shape.status));
    const int32_t count = stream.readS32();
    // A count of zero or below skips no record.
    for (int32_t i = 0; i < count; ++i) {
        skipRecord(shape, stream, version);
        events.doProgress(i, count);
    }
}

}  // namespace varrow
