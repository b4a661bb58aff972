#pragma once

#include <array>
#include <cstdint>

namespace varrow {

class FileStream;

// Four bytes compared byte for byte, in file order ("tslf", not its little-endian number).
using Tag = std::array<char, 4>;

// Reads past the prefix of a human manager's person record. Nothing in it is kept; the saved search
// filters inside it are a recursive, tag-driven structure whose size is known only by walking it.
// Each Skip... step leaves the stream just after its element or raises FileCorruptError.
class HumanManagerPrefix {
public:
    // Filter lists and typed-value lists nest in the file without a limit of their own; deeper than
    // this is treated as damage so a hostile file cannot exhaust the stack.
    static constexpr int maxNestingDepth = 64;

    explicit HumanManagerPrefix(FileStream& stream) : m_stream(stream) {}

    // The whole prefix that opens a HumanNonPlayer record, before its staff part.
    void skipPrefix(int16_t version);

    void skipFilterList();
    void skipFilter();
    void skipRuleList(const Tag& filterId);
    void skipRule(const Tag& filterId);
    void skipTypedValueList();
    void skipTypedValue();

private:
    Tag readTag();

    FileStream& m_stream;
    int m_filterListDepth = 0;
    int m_typedValueListDepth = 0;
};

// Entry point for HumanNonPlayer::loadFromStream.
inline void skipHumanManagerPrefix(FileStream& stream, int16_t version) {
    HumanManagerPrefix(stream).skipPrefix(version);
}

}  // namespace varrow
