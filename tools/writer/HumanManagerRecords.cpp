/*
 * Writes the human manager prefix and the filters nested in it. Control runs from
 * WriteHumanManagerPrefix down through filters, rules and typed values, and at each of these
 * levels a table looked up by id or type fixes the filler and the payload. Filters can hold
 * filters and typed values can hold lists of values, so the writers call each other as deep as the
 * records go. An id or type outside its table gets its tags or type byte and no body.
 */
#include "HumanManagerRecords.h"

#include <QByteArray>
#include <algorithm>

namespace fmwriter {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void Tag(ByteWriter& out, const std::string& tag) {
    out.Bytes(QByteArray::fromStdString(tag));
}

// The ids in a row share one layout and must come with the row's kind; before and after are the
// filler bytes around the nested list.
struct FilterLayout {
    std::vector<std::string> ids;
    std::string kind;
    int before;
    bool holdsFilters;  // otherwise a rule list
    int after;
};

// clang-format off
const FilterLayout FilterLayouts[] = {
    // ids                                                    kind    before  holds filters  after
    {{"lflp", "lfpn", "tslj", "tslm", "lton", "tslt", "tslc"}, "tslf",  0,      true,          0},
    {{"slft"},                                                 "tslf",  0,      true,         10},
    {{"tsln"},                                                 "tslf",  0,      true,          4},
    {{"daqs", "swen", "fboj", "ntan", "eton"},                 "tlif",  0,      false,         0},
    {{"frlp", "flpn"},                                         "tlif",  1,      false,         0},
    {{"lblc"},                                                 "tlif",  7,      false,         0},
};
// clang-format on

enum class RuleTail { None, TypedValues, WideString, Entries };

// skip is the filler between a rule's tag and its tail. An id belongs in one row only, because
// WriteRule keeps the last row that matches.
struct RuleLayout {
    std::vector<std::string> ids;
    int skip;
    RuleTail tail;
};

// clang-format off
const RuleLayout RuleLayouts[] = {
    // ids                                                                 skip  tail
    {{"rfqs"},                                                              10,  RuleTail::None},
    {{"rfsp", "rfcn"},                                                       2,  RuleTail::None},
    {{"rfpv"},                                                               3,  RuleTail::None},
    {{"sopp", "lrtp", "bojp", "rtfp", "manp", "tanp", "rfcp", "perp", "sabp",
      "rffp", "vafp", "gnlp", "lavp", "gawp", "jnip", "ticp", "pmep"},       7,  RuleTail::TypedValues},
    {{"rfip", "roip", "nfvp", "rfsn"},                                       1,  RuleTail::None},
    {{"rocn"},                                                               1,  RuleTail::WideString},
    {{"rlcn"},                                                               5,  RuleTail::None},
    {{"rfbj"},                                                               6,  RuleTail::None},
    {{"rfnc", "rfvd"},                                                       2,  RuleTail::Entries},
};
// "rftn" reads differently inside an "eton" filter.
const RuleLayout RftnInEton    = {{"rftn"},                                  9,  RuleTail::None};
const RuleLayout RftnElsewhere = {{"rftn"},                                  2,  RuleTail::Entries};
// clang-format on

enum class ValuePayload { Fixed, WideString, List };

// bytes counts only for Fixed; the other payloads take their length from the value itself.
struct ValueLayout {
    std::vector<int> types;
    ValuePayload payload;
    int bytes;
};

// clang-format off
const ValueLayout ValueLayouts[] = {
    // types              payload                   bytes
    {{0},                 ValuePayload::Fixed,       0},
    {{1, 2, 4, 7, 8},     ValuePayload::Fixed,       4},
    {{3},                 ValuePayload::Fixed,       1},
    {{5, 9, 15},          ValuePayload::Fixed,       8},
    {{6, 14},             ValuePayload::WideString,  0},
    {{10},                ValuePayload::List,        0},
    {{13},                ValuePayload::Fixed,       5},
};
// clang-format on

}  // namespace

void WriteHumanManagerPrefix(ByteWriter& out, const HumanManagerPrefixRecord& prefix, int16_t version) {
    out.Filler(18);
    out.WStr(prefix.name);
    // With the two lines below, this filler comes to 86 bytes up to version 216, 78 for 217 to
    // 220, 79 for 221 to 228 and 80 from 229 on.
    out.Filler(version <= 216 ? 86 : 78);
    if (version >= 221) out.Filler(1);
    if (version >= 229) out.Filler(1);
    // The count must agree with the filler after it: two entries give the count byte and 16 bytes.
    out.U8(prefix.shortEntries).Filler(8 * prefix.shortEntries);
    out.Filler(96);
    WriteFilterList(out, prefix.filters, prefix.filterCount);
    out.Filler(16);
    out.U8(prefix.longEntries).Filler(32 * prefix.longEntries);
    out.Filler(1);
}

// A given count replaces the real number in the header, so the two can disagree on purpose; every
// filter is still written.
void WriteFilterList(ByteWriter& out, const std::vector<FilterRecord>& filters, std::optional<int32_t> count) {
    out.S32(count.value_or(static_cast<int32_t>(filters.size())));
    for (const FilterRecord& filter : filters) WriteFilter(out, filter);
}

void WriteFilter(ByteWriter& out, const FilterRecord& filter) {
    Tag(out, filter.id);
    Tag(out, filter.kind);
    for (const FilterLayout& layout : FilterLayouts) {
        // Both id and kind must match: "slft" with "tslf" gets a filter list and ten filler bytes,
        // but with "tlif" only its two tags.
        if (!Contains(layout.ids, filter.id) || layout.kind != filter.kind) continue;
        out.Filler(layout.before);
        if (layout.holdsFilters)
            WriteFilterList(out, filter.filters);
        else
            WriteRuleList(out, filter);
        out.Filler(layout.after);
        return;
    }
}

void WriteRuleList(ByteWriter& out, const FilterRecord& filter) {
    out.WStr(filter.ruleListName);
    out.WStr(filter.ruleListText);
    out.Filler(1);
    // With the marker, -1 and a filler byte stand where the count would be, and the real count
    // follows them.
    if (filter.markedRuleCount) out.S32(-1).Filler(1);
    out.S32(static_cast<int32_t>(filter.rules.size()));
    for (const RuleRecord& rule : filter.rules) WriteRule(out, rule, filter.id);
}

void WriteRule(ByteWriter& out, const RuleRecord& rule, const std::string& filterId) {
    Tag(out, rule.id);
    const RuleLayout* layout = nullptr;
    // "rftn" is kept out of RuleLayouts because its layout depends on the enclosing filter: nine
    // filler bytes inside "eton", otherwise two and a list of entries.
    if (rule.id == "rftn") {
        layout = filterId == "eton" ? &RftnInEton : &RftnElsewhere;
    } else {
        for (const RuleLayout& candidate : RuleLayouts)
            if (Contains(candidate.ids, rule.id)) layout = &candidate;
    }
    if (!layout) return;
    // A "sopp" rule with one value of type 1 takes 4 + 7 + 2 + 4 + 1 + 4 = 22 bytes: tag, skip,
    // value count, filler, type and payload.
    out.Filler(layout->skip);
    switch (layout->tail) {
        case RuleTail::None:
            break;
        case RuleTail::TypedValues:
            WriteTypedValueList(out, rule.values);
            break;
        case RuleTail::WideString:
            out.WStr(rule.text);
            break;
        case RuleTail::Entries:
            out.S32(rule.entryCount);
            // One more 8-byte slot is written than the count says: 2 gives 24 bytes, 0 gives 8 and
            // -1 gives none. A count below -1 goes out with nothing after it, and widening before
            // the addition keeps the largest count from overflowing.
            if (rule.entryCount >= -1) out.Filler((int64_t{rule.entryCount} + 1) * 8);
            break;
    }
}

void WriteTypedValueList(ByteWriter& out, const std::vector<TypedValueRecord>& values) {
    out.U16(static_cast<uint16_t>(values.size()));
    for (const TypedValueRecord& value : values) {
        out.Filler(4);
        WriteTypedValue(out, value);
    }
}

void WriteTypedValue(ByteWriter& out, const TypedValueRecord& value) {
    out.U8(value.type);
    for (const ValueLayout& layout : ValueLayouts) {
        if (std::find(layout.types.begin(), layout.types.end(), value.type) == layout.types.end()) continue;
        switch (layout.payload) {
            case ValuePayload::Fixed:
                out.Filler(layout.bytes);
                break;
            case ValuePayload::WideString:
                out.WStr(value.text);
                break;
            case ValuePayload::List:
                // The nested list starts with its own two-byte count, and an empty one is that
                // count alone, which ends the recursion.
                WriteTypedValueList(out, value.values);
                break;
        }
        // Each type stands in one row only, so the search can stop at the first match.
        return;
    }
}

}  // namespace fmwriter
