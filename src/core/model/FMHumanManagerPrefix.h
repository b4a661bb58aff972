#pragma once

#include <array>
#include <cstdint>

namespace varrow {

class TFMFileStream;

// Four bytes compared byte for byte, in file order ("tslf", not its little-endian number).
using TFMTag = std::array<char, 4>;

// Reads past the prefix of a human manager's person record. Nothing in it is kept; the saved search
// filters inside it are a recursive, tag-driven structure whose size is known only by walking it.
// Each Skip... step leaves the stream just after its element or raises EFileCorruptError.
class TFMHumanManagerPrefix {
public:
    // Filter lists and typed-value lists nest in the file without a limit of their own; deeper than
    // this is treated as damage so a hostile file cannot exhaust the stack.
    static constexpr int MaxNestingDepth = 64;

    explicit TFMHumanManagerPrefix(TFMFileStream& stream) : FStream(stream) {}

    // The whole prefix that opens a TFMHumanNonPlayer record, before its staff part.
    void SkipPrefix(int16_t version);

    void SkipFilterList();
    void SkipFilter();
    void SkipRuleList(const TFMTag& filterId);
    void SkipRule(const TFMTag& filterId);
    void SkipTypedValueList();
    void SkipTypedValue();

private:
    TFMTag ReadTag();

    TFMFileStream& FStream;
    int FFilterListDepth = 0;
    int FTypedValueListDepth = 0;
};

// Entry point for TFMHumanNonPlayer::LoadFromStream.
inline void SkipHumanManagerPrefix(TFMFileStream& stream, int16_t version) {
    TFMHumanManagerPrefix(stream).SkipPrefix(version);
}

}  // namespace varrow
