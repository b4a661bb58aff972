#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/model/humanmanagerprefix.h"
#include "support/errormessage.h"
#include "writer/bytewriter.h"
#include "writer/humanmanagerrecords.h"

using namespace fmwriter;
using varrow::FileCorruptError;
using varrow::FileStream;
using varrow::HumanManagerPrefix;
using varrow::MemorySource;
using varrow::Tag;

namespace {

const QString CorruptPrefix = QStringLiteral(
    "Human Non Player data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n");

using Walk = std::function<void(HumanManagerPrefix&)>;

// Runs one step of the walk over the bytes and returns where the stream stopped.
int64_t walkEnd(const QByteArray& bytes, const Walk& walk) {
    FileStream stream(std::make_unique<MemorySource>(bytes));
    HumanManagerPrefix prefix(stream);
    walk(prefix);
    return stream.position();
}

QString walkError(const QByteArray& bytes, const Walk& walk) {
    return varrow::test::errorMessage<FileCorruptError>([&] { walkEnd(bytes, walk); });
}

Tag tag(const char* text) {
    return {text[0], text[1], text[2], text[3]};
}

const Walk FilterList = [](HumanManagerPrefix& p) { p.skipFilterList(); };
const Walk TypedValueList = [](HumanManagerPrefix& p) { p.skipTypedValueList(); };
Walk ruleIn(const char* filterId) {
    return [filterId](HumanManagerPrefix& p) { p.skipRule(tag(filterId)); };
}

FilterRecord ruleFilter(const std::string& id, std::vector<RuleRecord> rules) {
    FilterRecord filter{.id = id, .kind = "tlif"};
    filter.rules = std::move(rules);
    return filter;
}

FilterRecord nestingFilter(const std::string& id, std::vector<FilterRecord> filters) {
    FilterRecord filter{.id = id, .kind = "tslf"};
    filter.filters = std::move(filters);
    return filter;
}

// A filter list whose innermost list sits at the given depth (the outer list is depth 1).
std::vector<FilterRecord> filtersNestedTo(int depth) {
    std::vector<FilterRecord> list;
    for (int level = depth; level > 1; --level) list = {nestingFilter("lflp", std::move(list))};
    return list;
}

std::vector<TypedValueRecord> valuesNestedTo(int depth) {
    std::vector<TypedValueRecord> list;
    for (int level = depth; level > 1; --level) {
        TypedValueRecord value{.type = 10};
        value.values = std::move(list);
        list = {value};
    }
    return list;
}

}  // namespace

TEST(HumanManagerPrefix, SizeFollowsVersionNameAndArrays) {
    struct Case {
        int16_t version;
        QString name;
        uint8_t shortEntries;
        std::optional<int32_t> filterCount;
        uint8_t longEntries;
    };
    const Case cases[] = {
        {216, "", 0, std::nullopt, 0},   {216, "Ann", 2, -7, 1},        {217, "", 0, 0, 0},
        {220, "Bo", 1, std::nullopt, 3}, {221, "", 0, std::nullopt, 0}, {228, "X", 0, -1, 0},
        {229, "", 4, std::nullopt, 0},   {244, "Manager", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SCOPED_TRACE(c.name.toStdString());
        ByteWriter out;
        writeHumanManagerPrefix(out,
                                {.name = c.name,
                                 .shortEntries = c.shortEntries,
                                 .filterCount = c.filterCount,
                                 .longEntries = c.longEntries},
                                c.version);
        out.ascii("NEXT");
        const int64_t nameBytes = c.name.isEmpty() ? 0 : 2 * c.name.size() + 2;
        const int64_t expected = 18 + 4 + nameBytes + (c.version <= 216 ? 86 : 78) + (c.version >= 221) +
                                 (c.version >= 229) + 1 + 8 * c.shortEntries + 96 + 4 + 16 + 1 +
                                 32 * c.longEntries + 1;
        ASSERT_EQ(out.size(), expected + 4);

        FileStream stream(std::make_unique<MemorySource>(out.data()));
        varrow::skipHumanManagerPrefix(stream, c.version);
        EXPECT_EQ(stream.position(), expected);
        char next[4];
        stream.read(next, 4);
        EXPECT_EQ(QByteArray(next, 4), "NEXT");
    }
}

TEST(HumanManagerPrefix, WalksEveryFilterRuleAndValueKind) {
    std::vector<RuleRecord> everyRule;
    for (const char* id : {"rfqs", "rfsp", "rfcn", "rfpv", "rfip", "roip", "nfvp", "rfsn", "rlcn", "rfbj"})
        everyRule.push_back({.id = id});
    for (const char* id : {"sopp", "lrtp", "bojp", "rtfp", "manp", "tanp", "rfcp", "perp", "sabp", "rffp",
                           "vafp", "gnlp", "lavp", "gawp", "jnip", "ticp", "pmep"})
        everyRule.push_back({.id = id, .values = {{.type = 3}, {.type = 1}}});
    everyRule.push_back({.id = "rocn", .text = "Strikers under 21"});
    everyRule.push_back({.id = "rocn"});
    everyRule.push_back({.id = "rftn", .entryCount = 3});
    everyRule.push_back({.id = "rfnc", .entryCount = -1});
    everyRule.push_back({.id = "rfvd", .entryCount = 0});

    std::vector<TypedValueRecord> everyValue;
    for (uint8_t type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 13, 15}) everyValue.push_back({.type = type});
    everyValue.push_back({.type = 6, .text = "Brazil"});
    everyValue.push_back({.type = 14});
    everyValue.push_back(
        {.type = 10, .values = {{.type = 5}, {.type = 10, .values = {{.type = 6, .text = "x"}}}}});
    everyRule.push_back({.id = "pmep", .values = everyValue});

    std::vector<FilterRecord> ruleFilters;
    for (const char* id : {"daqs", "swen", "fboj", "ntan", "frlp", "flpn", "lblc"})
        ruleFilters.push_back(ruleFilter(id, everyRule));
    FilterRecord eton = ruleFilter("eton", {{.id = "rftn"}, {.id = "rfqs"}});
    FilterRecord marked = ruleFilter("daqs", {{.id = "rfsp"}, {.id = "rftn", .entryCount = 1}});
    marked.markedRuleCount = true;
    marked.ruleListName = "My search";
    ruleFilters.push_back(eton);
    ruleFilters.push_back(marked);

    std::vector<FilterRecord> nested = ruleFilters;
    for (const char* id : {"lflp", "lfpn", "tslj", "tslm", "lton", "tslt", "tslc", "slft", "tsln"})
        nested = {nestingFilter(id, nested), ruleFilter("ntan", {{.id = "rlcn"}})};

    for (int16_t version : {203, 244}) {
        SCOPED_TRACE(version);
        ByteWriter out;
        writeHumanManagerPrefix(out, {.name = "Jose", .shortEntries = 1, .filters = nested, .longEntries = 2},
                                version);
        const int64_t end = out.size();
        out.ascii("NEXT");
        FileStream stream(std::make_unique<MemorySource>(out.data()));
        varrow::skipHumanManagerPrefix(stream, version);
        EXPECT_EQ(stream.position(), end);
    }
}

TEST(HumanManagerPrefix, ElementSizes) {
    struct Case {
        const char* name;
        std::function<void(ByteWriter&)> write;
        Walk walk;
        int64_t size;
    };
    const Case cases[] = {
        {"rftn in eton reads 9 bytes after its id",
         [](ByteWriter& out) { writeRule(out, {.id = "rftn"}, "eton"); }, ruleIn("eton"), 4 + 9},
        {"rftn in daqs reads 2 bytes, a count C and (C + 1) x 8 bytes",
         [](ByteWriter& out) { writeRule(out, {.id = "rftn", .entryCount = 2}, "daqs"); }, ruleIn("daqs"),
         4 + 2 + 4 + 3 * 8},
        {"rfnc count -1 is followed by nothing",
         [](ByteWriter& out) { writeRule(out, {.id = "rfnc", .entryCount = -1}, "daqs"); }, ruleIn("daqs"),
         4 + 2 + 4},
        {"empty typed-value list is its count", [](ByteWriter& out) { writeTypedValueList(out, {}); },
         TypedValueList, 2},
        {"typed value 10 holding two values of type 3",
         [](ByteWriter& out) {
             writeTypedValue(out, {.type = 10, .values = {{.type = 3}, {.type = 3}}});
         },
         [](HumanManagerPrefix& p) { p.skipTypedValue(); }, 1 + 2 + (4 + 1 + 1) * 2},
        {"rule list count -1 reads one more byte and a second count",
         [](ByteWriter& out) {
             FilterRecord filter = ruleFilter("daqs", {{.id = "rfip"}});
             filter.markedRuleCount = true;
             writeRuleList(out, filter);
         },
         [](HumanManagerPrefix& p) { p.skipRuleList(tag("daqs")); }, 4 + 4 + 1 + 4 + 1 + 4 + (4 + 1)},
        {"slft and tsln skip their trailing bytes",
         [](ByteWriter& out) {
             writeFilterList(out, {nestingFilter("slft", {}), nestingFilter("tsln", {})});
         },
         FilterList, 4 + (8 + 4 + 10) + (8 + 4 + 4)},
        {"a negative filter count holds no filters", [](ByteWriter& out) { writeFilterList(out, {}, -3); },
         FilterList, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        c.write(out);
        ASSERT_EQ(out.size(), c.size);
        out.filler(16);
        EXPECT_EQ(walkEnd(out.data(), c.walk), c.size);
    }
}

TEST(HumanManagerPrefix, DamageIsCorruptData) {
    struct Case {
        const char* name;
        std::function<void(ByteWriter&)> write;
        Walk walk;
        QString message;
    };
    const int32_t minCount = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {"known tags in the wrong pair",
         [](ByteWriter& out) {
             writeFilterList(out, {ruleFilter("daqs", {}), {.id = "lflp", .kind = "tlif"}});
         },
         FilterList, "Filter ID: lflp\r\nFilter Kind:tlif"},
        {"unknown rule", [](ByteWriter& out) { writeRule(out, {.id = "zzzz"}, "daqs"); }, ruleIn("daqs"),
         "Rule ID: zzzz"},
        {"rftn count below -1 outside an eton filter",
         [](ByteWriter& out) { writeRule(out, {.id = "rftn", .entryCount = -2}, "swen"); }, ruleIn("swen"),
         "Rule Entry Count: -2"},
        {"rfvd count far below -1",
         [minCount](ByteWriter& out) { writeRule(out, {.id = "rfvd", .entryCount = minCount}, "daqs"); },
         ruleIn("daqs"), "Rule Entry Count: " + QString::number(minCount)},
        {"filters nested past 64 lists", [](ByteWriter& out) { writeFilterList(out, filtersNestedTo(65)); },
         FilterList, "Filter Nesting Depth: 65"},
        {"typed values nested past 64 lists",
         [](ByteWriter& out) { writeTypedValueList(out, valuesNestedTo(65)); }, TypedValueList,
         "Typed Value Nesting Depth: 65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        c.write(out);
        out.filler(64);
        EXPECT_EQ(walkError(out.data(), c.walk), CorruptPrefix + c.message);
    }

    for (uint8_t type : {11, 12, 16, 200, 255}) {
        SCOPED_TRACE(type);
        ByteWriter out;
        writeTypedValueList(out, {{.type = 3}, {.type = type}});
        out.filler(8);
        EXPECT_EQ(walkError(out.data(), TypedValueList),
                  CorruptPrefix + "Typed Value Type: " + QString::number(type));
    }
}

TEST(HumanManagerPrefix, NestingUpTo64ListsIsAccepted) {
    ByteWriter filters;
    writeFilterList(filters, filtersNestedTo(64));
    EXPECT_EQ(walkEnd(filters.data(), FilterList), filters.size());

    ByteWriter values;
    writeTypedValueList(values, valuesNestedTo(64));
    EXPECT_EQ(walkEnd(values.data(), TypedValueList), values.size());

    // Depth is counted per path, not in total: many siblings at depth 64 are fine.
    ByteWriter wide;
    std::vector<FilterRecord> deep = filtersNestedTo(64);
    writeFilterList(wide, {deep[0], deep[0], deep[0]});
    EXPECT_EQ(walkEnd(wide.data(), FilterList), wide.size());
}

TEST(HumanManagerPrefix, TruncatedPrefixRaisesTheStreamError) {
    ByteWriter out;
    writeHumanManagerPrefix(out, {.filters = {ruleFilter("daqs", {{.id = "sopp", .values = {{.type = 9}}}})}},
                            230);
    for (int64_t cut : {int64_t{10}, int64_t{130}, out.size() - 20}) {
        SCOPED_TRACE(cut);
        FileStream stream(std::make_unique<MemorySource>(out.data().left(cut)));
        try {
            varrow::skipHumanManagerPrefix(stream, 230);
            ADD_FAILURE() << "no error";
        } catch (const FileCorruptError& e) {
            EXPECT_TRUE(e.message().startsWith("Data file seems to be corrupt.")) << e.what();
        }
    }
}
