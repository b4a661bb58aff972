#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bytewriter.h"

namespace fmwriter {

// One typed value of a saved search rule. Fixed-size payloads are written as filler.
struct TypedValueRecord {
    uint8_t type = 0;
    QString text{};                          // types 6 and 14
    std::vector<TypedValueRecord> values{};  // type 10: the nested typed-value list
};

struct RuleRecord {
    std::string id{};                        // four tag characters in file order, e.g. "rfqs"
    std::vector<TypedValueRecord> values{};  // rules followed by a typed-value list ("sopp", "pmep", ...)
    QString text{};                          // "rocn"
    int32_t entryCount = 0;  // "rfnc", "rfvd", "rftn" outside an "eton" filter: C, then (C + 1) × 8 bytes
};

struct FilterRecord {
    std::string id{};    // e.g. "lflp", "daqs"
    std::string kind{};  // "tslf" (holds filters) or "tlif" (holds rules)
    std::vector<FilterRecord> filters{};
    QString ruleListName{};
    QString ruleListText{};
    bool markedRuleCount = false;  // rule count written as -1, a byte, then the real count
    std::vector<RuleRecord> rules{};
};

struct HumanManagerPrefixRecord {
    QString name{};
    uint8_t shortEntries = 0;  // 8-byte elements before the filters
    std::vector<FilterRecord> filters{};
    std::optional<int32_t> filterCount{};  // stored count of the top filter list when not the list's size
    uint8_t longEntries = 0;               // 32-byte elements after the filters
};

// The prefix of a human manager's person record (type 9), before its staff part.
void writeHumanManagerPrefix(ByteWriter& out, const HumanManagerPrefixRecord& layout, int16_t version);

// The elements of the saved filters. A filter whose id and kind make no known pair, a rule of an
// unknown id and a value of an unknown type are written as their tags or type byte alone.
void writeFilterList(ByteWriter& out, const std::vector<FilterRecord>& filters,
                     std::optional<int32_t> count = std::nullopt);
void writeFilter(ByteWriter& out, const FilterRecord& filter);
void writeRuleList(ByteWriter& out, const FilterRecord& filter);
void writeRule(ByteWriter& out, const RuleRecord& rule, const std::string& filterId);
void writeTypedValueList(ByteWriter& out, const std::vector<TypedValueRecord>& values);
void writeTypedValue(ByteWriter& out, const TypedValueRecord& value);

}  // namespace fmwriter
