/*
 * Walks over the opening part of a human manager's record without keeping it, so that the stream
 * ends where the staff part begins. skipPrefix skips stretches whose size depends on the version
 * and enters the filter tree through skipFilterList. Filters are matched against FilterRows and
 * lead to nested filter lists or to rule lists; rules are matched against RuleRows, typed values
 * against ValueTypes. An id missing from its table has no known length, so the walk raises there.
 * Two depth counters held by the object limit the recursion.
 */
#include "core/model/humanmanagerprefix.h"

#include <QString>

#include "core/io/filestream.h"
#include "core/records/corruptdata.h"

namespace varrow {

namespace {

const QString kindWord = QStringLiteral("Human Non Player");

// Takes a four-letter literal, whose array has five chars with the closing zero, and drops that
// zero.
constexpr Tag tag(const char (&text)[5]) {
    return {text[0], text[1], text[2], text[3]};
}
constexpr Tag AnyFilter{};

// Latin-1 turns each byte into one character, so a damaged tag still shows up in the error text.
QString tagText(const Tag& tag) {
    return QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
}

enum class FilterBody : uint8_t { FilterList, RuleList };

// Both tags must match for a row to apply. skipBefore and skipAfter are byte counts around the
// body: a "slft" filter is its two tags, a nested filter list, then 10 bytes.
struct FilterRow {
    Tag id;
    Tag kind;
    int skipBefore;
    FilterBody body;
    int skipAfter;
};

// clang-format off
constexpr FilterRow FilterRows[] = {
    // id          kind          before  body                     after
    {tag("lflp"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("lfpn"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("tslj"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("tslm"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("lton"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("tslt"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("tslc"), tag("tslf"),  0,      FilterBody::FilterList,  0},
    {tag("slft"), tag("tslf"),  0,      FilterBody::FilterList, 10},
    {tag("tsln"), tag("tslf"),  0,      FilterBody::FilterList,  4},
    {tag("daqs"), tag("tlif"),  0,      FilterBody::RuleList,    0},
    {tag("swen"), tag("tlif"),  0,      FilterBody::RuleList,    0},
    {tag("fboj"), tag("tlif"),  0,      FilterBody::RuleList,    0},
    {tag("ntan"), tag("tlif"),  0,      FilterBody::RuleList,    0},
    {tag("eton"), tag("tlif"),  0,      FilterBody::RuleList,    0},
    {tag("frlp"), tag("tlif"),  1,      FilterBody::RuleList,    0},
    {tag("flpn"), tag("tlif"),  1,      FilterBody::RuleList,    0},
    {tag("lblc"), tag("tlif"),  7,      FilterBody::RuleList,    0},
};
// clang-format on

enum class RuleBody : uint8_t { Nothing, TypedValueList, WideString, CountedEntries };

// skip counts the bytes after the rule's tag, and then names what follows them: "rocn" is its tag,
// 1 byte and a wide string.
struct RuleRow {
    Tag id;
    Tag inFilter;  // AnyFilter: the row holds in every filter
    int skip;
    RuleBody then;
};

// First match wins, so the "rftn" of an "eton" filter comes before the general one.
// clang-format off
constexpr RuleRow RuleRows[] = {
    // id          in filter     skip  then
    {tag("rfqs"), AnyFilter,    10,   RuleBody::Nothing},
    {tag("rfsp"), AnyFilter,     2,   RuleBody::Nothing},
    {tag("rfcn"), AnyFilter,     2,   RuleBody::Nothing},
    {tag("rfpv"), AnyFilter,     3,   RuleBody::Nothing},
    {tag("sopp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("lrtp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("bojp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("rtfp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("manp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("tanp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("rfcp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("perp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("sabp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("rffp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("vafp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("gnlp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("lavp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("gawp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("jnip"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("ticp"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("pmep"), AnyFilter,     7,   RuleBody::TypedValueList},
    {tag("rfip"), AnyFilter,     1,   RuleBody::Nothing},
    {tag("roip"), AnyFilter,     1,   RuleBody::Nothing},
    {tag("nfvp"), AnyFilter,     1,   RuleBody::Nothing},
    {tag("rfsn"), AnyFilter,     1,   RuleBody::Nothing},
    {tag("rocn"), AnyFilter,     1,   RuleBody::WideString},
    {tag("rlcn"), AnyFilter,     5,   RuleBody::Nothing},
    {tag("rfbj"), AnyFilter,     6,   RuleBody::Nothing},
    {tag("rftn"), tag("eton"),   9,   RuleBody::Nothing},
    {tag("rftn"), AnyFilter,     2,   RuleBody::CountedEntries},
    {tag("rfnc"), AnyFilter,     2,   RuleBody::CountedEntries},
    {tag("rfvd"), AnyFilter,     2,   RuleBody::CountedEntries},
};
// clang-format on

enum class ValuePayload : uint8_t { Bytes, WideString, TypedValueList, Invalid };

// bytes is used for a Bytes payload alone; strings and lists find their own length.
struct ValueTypeRow {
    ValuePayload payload;
    int bytes;
};

// Indexed by the value type; every type past the end of the table is invalid as well.
// clang-format off
constexpr ValueTypeRow ValueTypes[] = {
    /*  0 */ {ValuePayload::Bytes,           0},
    /*  1 */ {ValuePayload::Bytes,           4},
    /*  2 */ {ValuePayload::Bytes,           4},
    /*  3 */ {ValuePayload::Bytes,           1},
    /*  4 */ {ValuePayload::Bytes,           4},
    /*  5 */ {ValuePayload::Bytes,           8},
    /*  6 */ {ValuePayload::WideString,      0},
    /*  7 */ {ValuePayload::Bytes,           4},
    /*  8 */ {ValuePayload::Bytes,           4},
    /*  9 */ {ValuePayload::Bytes,           8},
    /* 10 */ {ValuePayload::TypedValueList,  0},
    /* 11 */ {ValuePayload::Invalid,         0},
    /* 12 */ {ValuePayload::Invalid,         0},
    /* 13 */ {ValuePayload::Bytes,           5},
    /* 14 */ {ValuePayload::WideString,      0},
    /* 15 */ {ValuePayload::Bytes,           8},
};
// clang-format on

// Counts one more level of a recursive list for as long as the list is being read.
class NestingLevel {
public:
    // The test comes before the increment: when it raises, the destructor does not run, so the
    // counter must not have moved. With a limit of 64, the 65th open level raises and reports 65.
    NestingLevel(int& depth, const QString& label) : m_depth(depth) {
        if (m_depth >= HumanManagerPrefix::maxNestingDepth) raiseCorruptData(kindWord, label, m_depth + 1);
        ++m_depth;
    }
    ~NestingLevel() { --m_depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& m_depth;
};

}  // namespace

Tag HumanManagerPrefix::readTag() {
    Tag tag;
    m_stream.read(tag.data(), static_cast<int64_t>(tag.size()));
    return tag;
}

// The version sets the size of the stretch after the first wide string: 86 bytes up to version
// 216, 78 for 217 to 220, 79 for 221 to 228 and 80 from 229 on.
void HumanManagerPrefix::skipPrefix(int16_t version) {
    m_stream.skip(18);
    m_stream.skipWideString();
    if (version <= 216) m_stream.skip(86);
    if (version >= 217) m_stream.skip(78);
    if (version >= 221) m_stream.skip(1);
    if (version >= 229) m_stream.skip(1);
    m_stream.skipByteCountedArray(8);
    m_stream.skip(96);
    skipFilterList();
    m_stream.skip(16);
    m_stream.skipByteCountedArray(32);
    m_stream.skip(1);
}

// A zero or negative count reads no filters. The level is given back on return and also when an
// exception from deeper down passes through.
void HumanManagerPrefix::skipFilterList() {
    const NestingLevel level(m_filterListDepth, QStringLiteral("Filter Nesting Depth: "));
    const int32_t count = m_stream.readS32();
    for (int32_t i = 0; i < count; ++i) skipFilter();
}

// Consumes the two tags first, then lets the matching row steer the rest. The filter's id is
// handed on to its rules because one rule tag has a different layout inside an "eton" filter.
void HumanManagerPrefix::skipFilter() {
    const Tag id = readTag();
    const Tag kind = readTag();
    for (const FilterRow& row : FilterRows) {
        if (row.id != id || row.kind != kind) continue;
        m_stream.skip(row.skipBefore);
        if (row.body == FilterBody::FilterList)
            skipFilterList();
        else
            skipRuleList(id);
        m_stream.skip(row.skipAfter);
        return;
    }
    raiseCorruptData(kindWord, QStringLiteral("Filter ID: "),
                     tagText(id) + QStringLiteral("\r\nFilter Kind:") + tagText(kind));
}

void HumanManagerPrefix::skipRuleList(const Tag& filterId) {
    m_stream.skipWideString();
    m_stream.skipWideString();
    m_stream.skip(1);
    int32_t count = m_stream.readS32();
    // Here -1 is a marker, not a length: one more byte and the real count follow it. A second -1
    // is not treated that way and gives an empty loop.
    if (count == -1) {
        m_stream.skip(1);
        count = m_stream.readS32();
    }
    for (int32_t i = 0; i < count; ++i) skipRule(filterId);
}

// Takes the first row whose tag fits and whose filter is either AnyFilter or filterId. So "rftn"
// skips 9 bytes in an "eton" filter, but elsewhere 2 bytes and then counted entries.
void HumanManagerPrefix::skipRule(const Tag& filterId) {
    const Tag id = readTag();
    for (const RuleRow& row : RuleRows) {
        if (row.id != id || (row.inFilter != AnyFilter && row.inFilter != filterId)) continue;
        m_stream.skip(row.skip);
        switch (row.then) {
            case RuleBody::Nothing:
                break;
            case RuleBody::TypedValueList:
                skipTypedValueList();
                break;
            case RuleBody::WideString:
                m_stream.skipWideString();
                break;
            case RuleBody::CountedEntries: {
                // Stored one short of the entries that follow, so -1 means none; anything lower
                // would move the stream backwards.
                const int32_t count = m_stream.readS32();
                if (count < -1) raiseCorruptData(kindWord, QStringLiteral("Rule Entry Count: "), count);
                // Entries take 8 bytes: a count of 2 skips 24 and -1 skips 0. Widening before the
                // addition keeps the largest int32 from overflowing.
                m_stream.skip((int64_t{count} + 1) * 8);
                break;
            }
        }
        return;
    }
    raiseCorruptData(kindWord, QStringLiteral("Rule ID: "), tagText(id));
}

// Comes back to itself through skipTypedValue when a value is of type 10, hence the depth guard.
// Its counter is separate from that of the filter lists, so each kind of nesting has its own 64
// levels.
void HumanManagerPrefix::skipTypedValueList() {
    const NestingLevel level(m_typedValueListDepth, QStringLiteral("Typed Value Nesting Depth: "));
    const uint16_t count = m_stream.readU16();
    for (uint16_t i = 0; i < count; ++i) {
        // These 4 bytes stand before the type byte, so an entry of type 5 takes 4 + 1 + 8 = 13
        // bytes.
        m_stream.skip(4);
        skipTypedValue();
    }
}

// The size test must come before the table lookup: types 16 to 255 have no row and count as
// Invalid, like 11 and 12.
void HumanManagerPrefix::skipTypedValue() {
    const uint8_t type = m_stream.readU8();
    const ValuePayload payload =
        type < std::size(ValueTypes) ? ValueTypes[type].payload : ValuePayload::Invalid;
    switch (payload) {
        case ValuePayload::Bytes:
            m_stream.skip(ValueTypes[type].bytes);
            break;
        case ValuePayload::WideString:
            m_stream.skipWideString();
            break;
        case ValuePayload::TypedValueList:
            skipTypedValueList();
            break;
        case ValuePayload::Invalid:
            raiseCorruptData(kindWord, QStringLiteral("Typed Value Type: "), type);
    }
}

}  // namespace varrow
