/*
 * Writes the part of a human manager's record that comes before the staff part, including the
 * saved search filters, which form a tree. A filter holds either further filters or a list of
 * rules, and a rule may hold typed values, which can nest in turn. Constant layout tables, looked
 * up by tag or type byte, decide what follows each element and how much filler surrounds it.
 * Supporting another tag or type therefore mostly means adding a table row.
 */
#include "humanmanagerrecords.h"

#include <QByteArray>
#include <algorithm>

namespace fmwriter {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The characters go out as they stand, with no length in front, so an id has to be exactly four
// characters long to fill its place.
void tag(ByteWriter& out, const std::string& tag) {
    out.bytes(QByteArray::fromStdString(tag));
}

// What follows the two tags of a filter: filler, a nested list, then more filler. A row applies
// only when both the id and the kind match, so "lflp" with "tlif" finds none.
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

// What follows a rule's tag: a run of filler, then an optional tail whose contents come from the
// RuleRecord.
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
// Kept out of RuleLayouts because the id alone cannot choose between these two rows; writeRule
// also needs the id of the enclosing filter.
const RuleLayout RftnElsewhere = {{"rftn"},                                  2,  RuleTail::Entries};
// clang-format on

enum class ValuePayload { Fixed, WideString, List };

// The payload after a value's type byte. The byte count matters for Fixed only; the other two
// payloads get their length from the value itself.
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

void writeHumanManagerPrefix(ByteWriter& out, const HumanManagerPrefixRecord& prefix, int16_t version) {
    out.filler(18);
    out.wStr(prefix.name);
    // Together with the two version checks below, this run is 86 bytes up to version 216, 78 for
    // 217 to 220, 79 for 221 to 228 and 80 from 229.
    out.filler(version <= 216 ? 86 : 78);
    if (version >= 221) out.filler(1);
    if (version >= 229) out.filler(1);
    out.U8(prefix.shortEntries).filler(8 * prefix.shortEntries);
    out.filler(96);
    writeFilterList(out, prefix.filters, prefix.filterCount);
    out.filler(16);
    out.U8(prefix.longEntries).filler(32 * prefix.longEntries);
    out.filler(1);
}

void writeFilterList(ByteWriter& out, const std::vector<FilterRecord>& filters,
                     std::optional<int32_t> count) {
    // A given count replaces the real size in the output but does not change how many filters are
    // written, so the two can be made to differ.
    out.S32(count.value_or(static_cast<int32_t>(filters.size())));
    for (const FilterRecord& filter : filters) writeFilter(out, filter);
}

void writeFilter(ByteWriter& out, const FilterRecord& filter) {
    tag(out, filter.id);
    tag(out, filter.kind);
    for (const FilterLayout& layout : FilterLayouts) {
        // The tags are already out by now, so a filter that matches no row ends after them,
        // without its nested filters or rules.
        if (!contains(layout.ids, filter.id) || layout.kind != filter.kind) continue;
        out.filler(layout.before);
        if (layout.holdsFilters)
            writeFilterList(out, filter.filters);
        else
            writeRuleList(out, filter);
        out.filler(layout.after);
        // Stopping at the first match keeps a filter from getting two bodies if rows ever overlap.
        return;
    }
}

void writeRuleList(ByteWriter& out, const FilterRecord& filter) {
    out.wStr(filter.ruleListName);
    out.wStr(filter.ruleListText);
    out.filler(1);
    // The marker goes before the real count, not in place of it: with three rules the output is
    // -1, one filler byte, then 3.
    if (filter.markedRuleCount) out.S32(-1).filler(1);
    out.S32(static_cast<int32_t>(filter.rules.size()));
    for (const RuleRecord& rule : filter.rules) writeRule(out, rule, filter.id);
}

void writeRule(ByteWriter& out, const RuleRecord& rule, const std::string& filterId) {
    tag(out, rule.id);
    const RuleLayout* layout = nullptr;
    if (rule.id == "rftn") {
        // The same tag takes 9 filler bytes inside "eton", but 2 filler bytes and an entry list
        // anywhere else.
        layout = filterId == "eton" ? &RftnInEton : &RftnElsewhere;
    } else {
        for (const RuleLayout& candidate : RuleLayouts)
            if (contains(candidate.ids, rule.id)) layout = &candidate;
    }
    if (!layout) return;
    out.filler(layout->skip);
    switch (layout->tail) {
        case RuleTail::None:
            break;
        case RuleTail::TypedValues:
            writeTypedValueList(out, rule.values);
            break;
        case RuleTail::WideString:
            out.wStr(rule.text);
            break;
        case RuleTail::Entries:
            out.S32(rule.entryCount);
            // The stored number is one less than the number of 8-byte entries: 2 gives 24 bytes, 0
            // gives 8 and -1 gives none. Anything below -1 writes the number alone, which avoids a
            // negative filler length. Widening before adding 1 keeps the largest int32_t from
            // overflowing.
            if (rule.entryCount >= -1) out.filler((int64_t{rule.entryCount} + 1) * 8);
            break;
    }
}

void writeTypedValueList(ByteWriter& out, const std::vector<TypedValueRecord>& values) {
    // The count is 16 bits wide here, unlike the 32-bit counts of filters and rules, so a list can
    // hold at most 65535 values.
    out.U16(static_cast<uint16_t>(values.size()));
    for (const TypedValueRecord& value : values) {
        out.filler(4);
        writeTypedValue(out, value);
    }
}

void writeTypedValue(ByteWriter& out, const TypedValueRecord& value) {
    out.U8(value.type);
    for (const ValueLayout& layout : ValueLayouts) {
        if (std::find(layout.types.begin(), layout.types.end(), value.type) == layout.types.end()) continue;
        switch (layout.payload) {
            case ValuePayload::Fixed:
                out.filler(layout.bytes);
                break;
            case ValuePayload::WideString:
                out.wStr(value.text);
                break;
            case ValuePayload::List:
                // The nested list has its own count and filler. A type 10 value holding one type 3
                // value takes 1 + 2 + 4 + 1 + 1 = 9 bytes. The recursion ends at values without
                // children.
                writeTypedValueList(out, value.values);
                break;
        }
        return;
    }
}

}  // namespace fmwriter
