/*
 * Moves the stream past database sections whose contents are not kept. SkipSection picks a shape
 * from Sections, reads the record count and has SkipRecord walk each record step by step. Strings
 * and counted arrays vary in length, so a section's end can be found only by passing through every
 * record.
 */
#include "database/SkippedSections.h"

#include <array>
#include <initializer_list>

#include "database/LoadEvents.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

enum class Step : uint8_t { Bytes, WideString, ByteCountedArray };

struct RecordStep {
    Step step;
    int32_t size;           // bytes, or the element size of a counted array
    int16_t minVersion = 0; // present only from this database version on
};

struct SectionShape {
    TSkippedSection section;
    const char* status;
    std::initializer_list<RecordStep> record;
};

constexpr auto WStr = Step::WideString;
constexpr auto Skip = Step::Bytes;

// SkipSection indexes this table by the enumerator's value and never compares the section field,
// so the rows must stand in the order of TSkippedSection.
const SectionShape Sections[] = {
    {TSkippedSection::Cities,    "Skipping Cities",    {{Skip, 19}, {WStr, 0}, {Skip, 3}, {Skip, 1, 207}, {Skip, 8}}},
    {TSkippedSection::Injuries,  "Skipping Injuries",  {{Skip, 1}, {WStr, 0}, {Skip, 2}, {WStr, 0}, {Skip, 17}}},
    {TSkippedSection::Media,     "Skipping Media",     {{Skip, 1}, {WStr, 0}, {Skip, 1}, {WStr, 0}, {Skip, 2},
                                                        {Step::ByteCountedArray, 4}, {WStr, 0, 232}, {Skip, 14}}},
    {TSkippedSection::Languages, "Skipping Languages", {{Skip, 1}, {WStr, 0}, {Skip, 21}}},
    {TSkippedSection::Sponsors,  "Skipping Sponsors",  {{Skip, 1}, {WStr, 0}, {Skip, 1}, {WStr, 0}, {Skip, 10}}},
    {TSkippedSection::Stages,    "Skipping Stages",    {{Skip, 1}, {WStr, 0}, {Skip, 1}, {WStr, 0}, {Skip, 1},
                                                        {WStr, 0}, {Skip, 9}}},
    {TSkippedSection::Weather,   "Skipping Weather",   {{Skip, 1}, {WStr, 0}, {Skip, 87}}},
};

void SkipRecord(const SectionShape& shape, TFMFileStream& stream, int16_t version) {
    for (const RecordStep& s : shape.record) {
        // A field newer than the file takes no bytes: the city step marked 207 is passed over in
        // version 206, while version 207 skips one more byte.
        if (version < s.minVersion) continue;
        switch (s.step) {
            case Step::Bytes: stream.Skip(s.size); break;
            case Step::WideString: stream.SkipWideString(); break;
            case Step::ByteCountedArray: stream.SkipByteCountedArray(s.size); break;
        }
    }
}

}  // namespace

void SkipSection(TSkippedSection section, TFMFileStream& stream, int16_t version, const TLoadEvents& events) {
    const SectionShape& shape = Sections[static_cast<size_t>(section)];
    events.DoStatus(QString::fromLatin1(shape.status));
    // An empty section still has its count, so four bytes are consumed even then.
    const int32_t count = stream.ReadS32();
    for (int32_t i = 0; i < count; ++i) {
        SkipRecord(shape, stream, version);
        events.DoProgress(i, count);
    }
}

}  // namespace varrow
