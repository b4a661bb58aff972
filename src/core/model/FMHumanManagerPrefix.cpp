/*
 * Walks the variable-length start of a human manager's record and keeps nothing, so that the
 * stream ends up where the staff part begins. Tables drive the walk: a filter's two tags pick a
 * row that gives the bytes to skip and the kind of list inside, and a rule's tag does the same one
 * level down. Filter lists and typed-value lists can contain lists of their own kind, so each has
 * a depth counter. A tag without a row has no known length and raises an error.
 */
#include "model/FMHumanManagerPrefix.h"

#include <QString>

#include "database/CorruptData.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

const QString KindWord = QStringLiteral("Human Non Player");

// Accepts a literal of exactly four characters, whose fifth element is the terminating zero and is
// dropped. A shorter or longer tag does not compile.
constexpr TFMTag Tag(const char (&text)[5]) {
    return {text[0], text[1], text[2], text[3]};
}
constexpr TFMTag AnyFilter{};

// Latin-1 gives one character per byte, so a damaged tag still shows up in the error text as four
// characters.
QString TagText(const TFMTag& tag) {
    return QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
}

enum class TFilterBody : uint8_t { FilterList, RuleList };

// The steps past one filter, in file order: SkipBefore bytes, the body, SkipAfter bytes. Id and
// Kind must both match, so "lflp" with kind "tlif" is rejected although each tag occurs in the
// table.
struct TFilterRow {
    TFMTag Id;
    TFMTag Kind;
    int SkipBefore;
    TFilterBody Body;
    int SkipAfter;
};

// clang-format off
constexpr TFilterRow FilterRows[] = {
    // id          kind          before  body                     after
    {Tag("lflp"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("lfpn"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("tslj"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("tslm"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("lton"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("tslt"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("tslc"), Tag("tslf"),  0,      TFilterBody::FilterList,  0},
    {Tag("slft"), Tag("tslf"),  0,      TFilterBody::FilterList, 10},
    {Tag("tsln"), Tag("tslf"),  0,      TFilterBody::FilterList,  4},
    {Tag("daqs"), Tag("tlif"),  0,      TFilterBody::RuleList,    0},
    {Tag("swen"), Tag("tlif"),  0,      TFilterBody::RuleList,    0},
    {Tag("fboj"), Tag("tlif"),  0,      TFilterBody::RuleList,    0},
    {Tag("ntan"), Tag("tlif"),  0,      TFilterBody::RuleList,    0},
    {Tag("eton"), Tag("tlif"),  0,      TFilterBody::RuleList,    0},
    {Tag("frlp"), Tag("tlif"),  1,      TFilterBody::RuleList,    0},
    {Tag("flpn"), Tag("tlif"),  1,      TFilterBody::RuleList,    0},
    {Tag("lblc"), Tag("tlif"),  7,      TFilterBody::RuleList,    0},
};
// clang-format on

enum class TRuleBody : uint8_t { Nothing, TypedValueList, WideString, CountedEntries };

// Skip counts the bytes right after the rule's tag, and Then names what follows them. A row tied
// to one filter has to stand above the general row with the same Id, or it would never be reached.
struct TRuleRow {
    TFMTag Id;
    TFMTag InFilter;  // AnyFilter: the row holds in every filter
    int Skip;
    TRuleBody Then;
};

// First match wins, so the "rftn" of an "eton" filter comes before the general one.
// clang-format off
constexpr TRuleRow RuleRows[] = {
    // id          in filter     skip  then
    {Tag("rfqs"), AnyFilter,    10,   TRuleBody::Nothing},
    {Tag("rfsp"), AnyFilter,     2,   TRuleBody::Nothing},
    {Tag("rfcn"), AnyFilter,     2,   TRuleBody::Nothing},
    {Tag("rfpv"), AnyFilter,     3,   TRuleBody::Nothing},
    {Tag("sopp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("lrtp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("bojp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("rtfp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("manp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("tanp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("rfcp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("perp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("sabp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("rffp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("vafp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("gnlp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("lavp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("gawp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("jnip"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("ticp"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("pmep"), AnyFilter,     7,   TRuleBody::TypedValueList},
    {Tag("rfip"), AnyFilter,     1,   TRuleBody::Nothing},
    {Tag("roip"), AnyFilter,     1,   TRuleBody::Nothing},
    {Tag("nfvp"), AnyFilter,     1,   TRuleBody::Nothing},
    {Tag("rfsn"), AnyFilter,     1,   TRuleBody::Nothing},
    {Tag("rocn"), AnyFilter,     1,   TRuleBody::WideString},
    {Tag("rlcn"), AnyFilter,     5,   TRuleBody::Nothing},
    {Tag("rfbj"), AnyFilter,     6,   TRuleBody::Nothing},
    {Tag("rftn"), Tag("eton"),   9,   TRuleBody::Nothing},
    {Tag("rftn"), AnyFilter,     2,   TRuleBody::CountedEntries},
    {Tag("rfnc"), AnyFilter,     2,   TRuleBody::CountedEntries},
    {Tag("rfvd"), AnyFilter,     2,   TRuleBody::CountedEntries},
};
// clang-format on

enum class TValuePayload : uint8_t { Bytes, WideString, TypedValueList, Invalid };

// Bytes matters for the Bytes payload alone. Strings and nested lists carry their own length in
// the stream, so their rows hold 0.
struct TValueTypeRow {
    TValuePayload Payload;
    int Bytes;
};

// Indexed by the value type; every type past the end of the table is invalid as well.
// clang-format off
constexpr TValueTypeRow ValueTypes[] = {
    /*  0 */ {TValuePayload::Bytes,           0},
    /*  1 */ {TValuePayload::Bytes,           4},
    /*  2 */ {TValuePayload::Bytes,           4},
    /*  3 */ {TValuePayload::Bytes,           1},
    /*  4 */ {TValuePayload::Bytes,           4},
    /*  5 */ {TValuePayload::Bytes,           8},
    /*  6 */ {TValuePayload::WideString,      0},
    /*  7 */ {TValuePayload::Bytes,           4},
    /*  8 */ {TValuePayload::Bytes,           4},
    /*  9 */ {TValuePayload::Bytes,           8},
    /* 10 */ {TValuePayload::TypedValueList,  0},
    /* 11 */ {TValuePayload::Invalid,         0},
    /* 12 */ {TValuePayload::Invalid,         0},
    /* 13 */ {TValuePayload::Bytes,           5},
    /* 14 */ {TValuePayload::WideString,      0},
    /* 15 */ {TValuePayload::Bytes,           8},
};
// clang-format on

// Counts one more level of a recursive list for as long as the list is being read.
class TNestingLevel {
public:
    // The check comes before the increment because a constructor that throws gets no destructor
    // call, and the count would stay one too high. At depth 63 a further level is accepted and
    // makes 64; the next one raises and reports 65.
    TNestingLevel(int& depth, const QString& label) : FDepth(depth) {
        if (FDepth >= TFMHumanManagerPrefix::MaxNestingDepth) RaiseCorruptData(KindWord, label, FDepth + 1);
        ++FDepth;
    }
    ~TNestingLevel() { --FDepth; }
    // A copy would lower the same counter a second time when it is destroyed.
    TNestingLevel(const TNestingLevel&) = delete;
    TNestingLevel& operator=(const TNestingLevel&) = delete;

private:
    int& FDepth;
};

}  // namespace

TFMTag TFMHumanManagerPrefix::ReadTag() {
    TFMTag tag;
    FStream.Read(tag.data(), static_cast<int64_t>(tag.size()));
    return tag;
}

void TFMHumanManagerPrefix::SkipPrefix(int16_t version) {
    FStream.Skip(18);
    FStream.SkipWideString();
    // Exactly one of these two tests holds for a given version, and the later ones add to it:
    // version 216 skips 86 bytes, 221 skips 78 + 1, and 229 skips 78 + 1 + 1.
    if (version <= 216) FStream.Skip(86);
    if (version >= 217) FStream.Skip(78);
    if (version >= 221) FStream.Skip(1);
    if (version >= 229) FStream.Skip(1);
    FStream.SkipByteCountedArray(8);
    FStream.Skip(96);
    SkipFilterList();
    FStream.Skip(16);
    FStream.SkipByteCountedArray(32);
    FStream.Skip(1);
}

void TFMHumanManagerPrefix::SkipFilterList() {
    // Lives until the function returns or throws, so lists that stand side by side do not add up;
    // only lists inside lists do.
    const TNestingLevel level(FFilterListDepth, QStringLiteral("Filter Nesting Depth: "));
    const int32_t count = FStream.ReadS32();
    for (int32_t i = 0; i < count; ++i) SkipFilter();
}

void TFMHumanManagerPrefix::SkipFilter() {
    const TFMTag id = ReadTag();
    const TFMTag kind = ReadTag();
    for (const TFilterRow& row : FilterRows) {
        if (row.Id != id || row.Kind != kind) continue;
        FStream.Skip(row.SkipBefore);
        if (row.Body == TFilterBody::FilterList)
            SkipFilterList();
        else
            SkipRuleList(id);
        // A "slft" filter, for example, skips nothing, walks its filter list and then passes 10
        // more bytes here.
        FStream.Skip(row.SkipAfter);
        return;
    }
    // Without a row the end of the filter cannot be found, and reading on would take its contents
    // for the next filter.
    RaiseCorruptData(KindWord, QStringLiteral("Filter ID: "),
                     TagText(id) + QStringLiteral("\r\nFilter Kind:") + TagText(kind));
}

// The filter's id is handed down because the length of a rule can depend on the filter it stands
// in.
void TFMHumanManagerPrefix::SkipRuleList(const TFMTag& filterId) {
    FStream.SkipWideString();
    FStream.SkipWideString();
    FStream.Skip(1);
    int32_t count = FStream.ReadS32();
    // Here -1 is a marker: one more byte and then the real count follow it. Taken as a count it
    // would run the loop zero times and leave the stream in the middle of the list.
    if (count == -1) {
        FStream.Skip(1);
        count = FStream.ReadS32();
    }
    for (int32_t i = 0; i < count; ++i) SkipRule(filterId);
}

void TFMHumanManagerPrefix::SkipRule(const TFMTag& filterId) {
    const TFMTag id = ReadTag();
    for (const TRuleRow& row : RuleRows) {
        // In an "eton" filter the tag "rftn" skips 9 bytes and is done; in a "swen" filter the
        // same tag falls through to the general row, skips 2 and goes on to the counted entries.
        if (row.Id != id || (row.InFilter != AnyFilter && row.InFilter != filterId)) continue;
        FStream.Skip(row.Skip);
        switch (row.Then) {
            case TRuleBody::Nothing:
                break;
            case TRuleBody::TypedValueList:
                SkipTypedValueList();
                break;
            case TRuleBody::WideString:
                FStream.SkipWideString();
                break;
            case TRuleBody::CountedEntries: {
                // Stored one short of the entries that follow, so -1 means none; anything lower
                // would move the stream backwards.
                const int32_t count = FStream.ReadS32();
                if (count < -1) RaiseCorruptData(KindWord, QStringLiteral("Rule Entry Count: "), count);
                // Entries take 8 bytes each, so a stored 2 skips 24 bytes and -1 skips none.
                // Widening to 64 bits before adding 1 keeps the largest count from overflowing.
                FStream.Skip((int64_t{count} + 1) * 8);
                break;
            }
        }
        return;
    }
    RaiseCorruptData(KindWord, QStringLiteral("Rule ID: "), TagText(id));
}

// An entry is 4 skipped bytes, a type byte and that type's payload. Value type 10 leads back into
// this method, which is why the depth is counted here too.
void TFMHumanManagerPrefix::SkipTypedValueList() {
    const TNestingLevel level(FTypedValueListDepth, QStringLiteral("Typed Value Nesting Depth: "));
    const uint16_t count = FStream.ReadU16();
    for (uint16_t i = 0; i < count; ++i) {
        FStream.Skip(4);
        SkipTypedValue();
    }
}

void TFMHumanManagerPrefix::SkipTypedValue() {
    const uint8_t type = FStream.ReadU8();
    // The type can be up to 255 but the table has 16 rows, so the bound is tested before indexing.
    // Type 13 skips 5 bytes, while 11 and 200 both end up as invalid.
    const TValuePayload payload =
        type < std::size(ValueTypes) ? ValueTypes[type].Payload : TValuePayload::Invalid;
    switch (payload) {
        case TValuePayload::Bytes:
            FStream.Skip(ValueTypes[type].Bytes);
            break;
        case TValuePayload::WideString:
            FStream.SkipWideString();
            break;
        case TValuePayload::TypedValueList:
            SkipTypedValueList();
            break;
        case TValuePayload::Invalid:
            RaiseCorruptData(KindWord, QStringLiteral("Typed Value Type: "), type);
    }
}

}  // namespace varrow
