/*
 * Checks a walker that steps over a prefix of variable length, where one wrong size would shift
 * whatever is read after it. A writer builds the bytes from plain records, the walker runs over
 * them from position 0, and the place where it stops is compared with the size written; for
 * damaged bytes the error text is compared instead. The cases go from whole prefixes to single
 * rules, values and lists, then to nesting limits and data cut short.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ByteWriter.h"
#include "HumanManagerRecords.h"
#include "model/FMHumanManagerPrefix.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

using namespace fmwriter;
using varrow::EFileCorruptError;
using varrow::TFMFileStream;
using varrow::TFMHumanManagerPrefix;
using varrow::TFMTag;
using varrow::TMemorySource;

namespace {

// The walker's own complaints open with this text, while running out of bytes raises the same
// exception class with another opening, so comparing the whole message tells the two apart.
const QString CorruptPrefix = QStringLiteral(
    "Human Non Player data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n");

using Walk = std::function<void(TFMHumanManagerPrefix&)>;

// Runs one step of the walk over the bytes and returns where the stream stopped.
int64_t WalkEnd(const QByteArray& bytes, const Walk& walk) {
    // The stream starts at 0 and the walker advances this same object, so its final position is
    // the number of bytes the step consumed.
    TFMFileStream stream(std::make_unique<TMemorySource>(bytes));
    TFMHumanManagerPrefix prefix(stream);
    walk(prefix);
    return stream.Position();
}

// Returns the message of a corrupt-data error, or a marker text that matches no expected message
// if the walk succeeds. Other exception types are not caught here.
QString WalkError(const QByteArray& bytes, const Walk& walk) {
    try {
        WalkEnd(bytes, walk);
    } catch (const EFileCorruptError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// Takes the first four characters without checking the length, so the text needs at least four.
TFMTag Tag(const char* text) {
    return {text[0], text[1], text[2], text[3]};
}

const Walk FilterList = [](TFMHumanManagerPrefix& p) { p.SkipFilterList(); };
const Walk TypedValueList = [](TFMHumanManagerPrefix& p) { p.SkipTypedValueList(); };
// The lambda keeps the pointer and not a copy of the text, so the argument must outlive the walk,
// as the string literals used below do. The filter id matters because a rule's layout can depend
// on the filter around it: rftn has a fixed size in eton and a counted one in daqs.
Walk RuleIn(const char* filterId) {
    return [filterId](TFMHumanManagerPrefix& p) { p.SkipRule(Tag(filterId)); };
}

// Kind tlif goes with filters that hold rules, tslf with those that hold further filters. Id and
// kind are checked as a pair: lflp with tlif is an error although both tags are known.
FilterRecord RuleFilter(const std::string& id, std::vector<RuleRecord> rules) {
    FilterRecord filter{.id = id, .kind = "tlif"};
    filter.rules = std::move(rules);
    return filter;
}

FilterRecord NestingFilter(const std::string& id, std::vector<FilterRecord> filters) {
    FilterRecord filter{.id = id, .kind = "tslf"};
    filter.filters = std::move(filters);
    return filter;
}

// A filter list whose innermost list sits at the given depth (the outer list is depth 1).
std::vector<FilterRecord> FiltersNestedTo(int depth) {
    // Built from the inside out: the empty list is the innermost and each pass wraps it in one
    // filter. Depth 3 runs for levels 3 and 2, giving two wrappers; depth 1 returns the empty list
    // itself.
    std::vector<FilterRecord> list;
    for (int level = depth; level > 1; --level) list = {NestingFilter("lflp", std::move(list))};
    return list;
}

std::vector<TypedValueRecord> ValuesNestedTo(int depth) {
    std::vector<TypedValueRecord> list;
    for (int level = depth; level > 1; --level) {
        // Type 10 is the value that holds another list, so each pass adds one level. Depth 65
        // gives 64 such values around an empty list.
        TypedValueRecord value{.type = 10};
        value.values = std::move(list);
        list = {value};
    }
    return list;
}

}  // namespace

TEST(HumanManagerPrefix, SizeFollowsVersionNameAndArrays) {
    // The versions lie on both sides of the size changes: 8 bytes fewer after 216, one byte more
    // from 221 and another from 229.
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
        WriteHumanManagerPrefix(out,
                                {.name = c.name,
                                 .shortEntries = c.shortEntries,
                                 .filterCount = c.filterCount,
                                 .longEntries = c.longEntries},
                                c.version);
        out.Ascii("NEXT");
        // An empty name adds nothing to the fixed fields; another takes 2 bytes per character and
        // 2 more. Version 216 with "Ann", two short entries and one long one gives 18 + 4 + 8 + 86
        // + 1 + 16 + 96 + 4 + 16 + 1 + 32 + 1 = 283.
        const int64_t nameBytes = c.name.isEmpty() ? 0 : 2 * c.name.size() + 2;
        const int64_t expected = 18 + 4 + nameBytes + (c.version <= 216 ? 86 : 78) + (c.version >= 221) +
                                 (c.version >= 229) + 1 + 8 * c.shortEntries + 96 + 4 + 16 + 1 +
                                 32 * c.longEntries + 1;
        // Checked before the walk, so a writer that disagrees with the formula is not mistaken for
        // a fault in the walker.
        ASSERT_EQ(out.Size(), expected + 4);

        TFMFileStream stream(std::make_unique<TMemorySource>(out.Data()));
        varrow::SkipHumanManagerPrefix(stream, c.version);
        EXPECT_EQ(stream.Position(), expected);
        char next[4];
        stream.Read(next, 4);
        EXPECT_EQ(QByteArray(next, 4), "NEXT");
    }
}

TEST(HumanManagerPrefix, WalksEveryFilterRuleAndValueKind) {
    // The rules are grouped by what follows the id: nothing to set here, a list of typed values, a
    // text or an entry count. They share one list, so a wrong length in one misplaces the id of
    // the next.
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
    // With types 6, 14 and 10 added below, these cover 0 to 15 except 11 and 12, which have to be
    // rejected.
    for (uint8_t type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 13, 15}) everyValue.push_back({.type = type});
    everyValue.push_back({.type = 6, .text = "Brazil"});
    everyValue.push_back({.type = 14});
    everyValue.push_back(
        {.type = 10, .values = {{.type = 5}, {.type = 10, .values = {{.type = 6, .text = "x"}}}}});
    everyRule.push_back({.id = "pmep", .values = everyValue});

    std::vector<FilterRecord> ruleFilters;
    for (const char* id : {"daqs", "swen", "fboj", "ntan", "frlp", "flpn", "lblc"})
        ruleFilters.push_back(RuleFilter(id, everyRule));
    // Kept out of the loop above because rftn has its own layout inside eton: 9 bytes after the id
    // and no count.
    FilterRecord eton = RuleFilter("eton", {{.id = "rftn"}, {.id = "rfqs"}});
    FilterRecord marked = RuleFilter("daqs", {{.id = "rfsp"}, {.id = "rftn", .entryCount = 1}});
    marked.markedRuleCount = true;
    marked.ruleListName = "My search";
    ruleFilters.push_back(eton);
    ruleFilters.push_back(marked);

    std::vector<FilterRecord> nested = ruleFilters;
    // Each pass puts the whole list so far inside a new filter and adds a plain filter behind it.
    // That sibling is reached only after the walk has come back from the nested list, so the
    // return is checked at nine levels.
    for (const char* id : {"lflp", "lfpn", "tslj", "tslm", "lton", "tslt", "tslc", "slft", "tsln"})
        nested = {NestingFilter(id, nested), RuleFilter("ntan", {{.id = "rlcn"}})};

    for (int16_t version : {203, 244}) {
        SCOPED_TRACE(version);
        ByteWriter out;
        WriteHumanManagerPrefix(out, {.name = "Jose", .shortEntries = 1, .filters = nested, .longEntries = 2},
                                version);
        const int64_t end = out.Size();
        out.Ascii("NEXT");
        TFMFileStream stream(std::make_unique<TMemorySource>(out.Data()));
        varrow::SkipHumanManagerPrefix(stream, version);
        EXPECT_EQ(stream.Position(), end);
    }
}

TEST(HumanManagerPrefix, ElementSizes) {
    struct Case {
        const char* name;
        std::function<void(ByteWriter&)> write;
        Walk walk;
        // Bytes the step should consume, written as a sum of its pieces. For rftn in daqs with
        // count 2 that is 4 for the id, 2, 4 for the count and three entries of 8, so 34.
        int64_t size;
    };
    const Case cases[] = {
        {"rftn in eton reads 9 bytes after its id",
         [](ByteWriter& out) { WriteRule(out, {.id = "rftn"}, "eton"); }, RuleIn("eton"), 4 + 9},
        {"rftn in daqs reads 2 bytes, a count C and (C + 1) x 8 bytes",
         [](ByteWriter& out) { WriteRule(out, {.id = "rftn", .entryCount = 2}, "daqs"); }, RuleIn("daqs"),
         4 + 2 + 4 + 3 * 8},
        {"rfnc count -1 is followed by nothing",
         [](ByteWriter& out) { WriteRule(out, {.id = "rfnc", .entryCount = -1}, "daqs"); }, RuleIn("daqs"),
         4 + 2 + 4},
        {"empty typed-value list is its count", [](ByteWriter& out) { WriteTypedValueList(out, {}); },
         TypedValueList, 2},
        {"typed value 10 holding two values of type 3",
         [](ByteWriter& out) {
             WriteTypedValue(out, {.type = 10, .values = {{.type = 3}, {.type = 3}}});
         },
         [](TFMHumanManagerPrefix& p) { p.SkipTypedValue(); }, 1 + 2 + (4 + 1 + 1) * 2},
        {"rule list count -1 reads one more byte and a second count",
         [](ByteWriter& out) {
             FilterRecord filter = RuleFilter("daqs", {{.id = "rfip"}});
             filter.markedRuleCount = true;
             WriteRuleList(out, filter);
         },
         [](TFMHumanManagerPrefix& p) { p.SkipRuleList(Tag("daqs")); }, 4 + 4 + 1 + 4 + 1 + 4 + (4 + 1)},
        {"slft and tsln skip their trailing bytes",
         [](ByteWriter& out) {
             // Both filters hold an empty list: 4 bytes for the outer count, 8 + 4 + 10 for slft
             // and 8 + 4 + 4 for tsln, 42 in all.
             WriteFilterList(out, {NestingFilter("slft", {}), NestingFilter("tsln", {})});
         },
         FilterList, 4 + (8 + 4 + 10) + (8 + 4 + 4)},
        {"a negative filter count holds no filters", [](ByteWriter& out) { WriteFilterList(out, {}, -3); },
         FilterList, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        c.write(out);
        ASSERT_EQ(out.Size(), c.size);
        // Spare bytes let a walk that reads too far end at a wrong position instead of in an
        // end-of-data error.
        out.Filler(16);
        EXPECT_EQ(WalkEnd(out.Data(), c.walk), c.size);
    }
}

TEST(HumanManagerPrefix, DamageIsCorruptData) {
    struct Case {
        const char* name;
        std::function<void(ByteWriter&)> write;
        Walk walk;
        QString message;
    };
    // A length worked out from this count in 32 bits would overflow, so the range check has to
    // come before any such arithmetic.
    const int32_t minCount = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {"known tags in the wrong pair",
         [](ByteWriter& out) {
             WriteFilterList(out, {RuleFilter("daqs", {}), {.id = "lflp", .kind = "tlif"}});
         },
         FilterList, "Filter ID: lflp\r\nFilter Kind:tlif"},
        {"unknown rule", [](ByteWriter& out) { WriteRule(out, {.id = "zzzz"}, "daqs"); }, RuleIn("daqs"),
         "Rule ID: zzzz"},
        {"rftn count below -1 outside an eton filter",
         [](ByteWriter& out) { WriteRule(out, {.id = "rftn", .entryCount = -2}, "swen"); }, RuleIn("swen"),
         "Rule Entry Count: -2"},
        {"rfvd count far below -1",
         [minCount](ByteWriter& out) { WriteRule(out, {.id = "rfvd", .entryCount = minCount}, "daqs"); },
         RuleIn("daqs"), "Rule Entry Count: " + QString::number(minCount)},
        {"filters nested past 64 lists", [](ByteWriter& out) { WriteFilterList(out, FiltersNestedTo(65)); },
         FilterList, "Filter Nesting Depth: 65"},
        {"typed values nested past 64 lists",
         [](ByteWriter& out) { WriteTypedValueList(out, ValuesNestedTo(65)); }, TypedValueList,
         "Typed Value Nesting Depth: 65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        c.write(out);
        // With data left behind the damage, the stream cannot run out first and raise its own
        // error instead.
        out.Filler(64);
        EXPECT_EQ(WalkError(out.Data(), c.walk), CorruptPrefix + c.message);
    }

    for (uint8_t type : {11, 12, 16, 200, 255}) {
        SCOPED_TRACE(type);
        ByteWriter out;
        // The valid entry in front shows that the type is checked for later entries too, not just
        // at the head of the list.
        WriteTypedValueList(out, {{.type = 3}, {.type = type}});
        out.Filler(8);
        EXPECT_EQ(WalkError(out.Data(), TypedValueList),
                  CorruptPrefix + "Typed Value Type: " + QString::number(type));
    }
}

TEST(HumanManagerPrefix, NestingUpTo64ListsIsAccepted) {
    ByteWriter filters;
    // No filler is added here, so the walk must use up the whole buffer. Depth 64 is the last one
    // accepted; 65 is an error above.
    WriteFilterList(filters, FiltersNestedTo(64));
    EXPECT_EQ(WalkEnd(filters.Data(), FilterList), filters.Size());

    ByteWriter values;
    WriteTypedValueList(values, ValuesNestedTo(64));
    EXPECT_EQ(WalkEnd(values.Data(), TypedValueList), values.Size());

    // Depth is counted per path, not in total: many siblings at depth 64 are fine.
    ByteWriter wide;
    // deep[0] holds 63 lists below the outer one, so three copies make 1 + 3 * 63 = 190 lists. A
    // depth counter not lowered on the way back would pass 64 in the second copy.
    std::vector<FilterRecord> deep = FiltersNestedTo(64);
    WriteFilterList(wide, {deep[0], deep[0], deep[0]});
    EXPECT_EQ(WalkEnd(wide.Data(), FilterList), wide.Size());
}

TEST(HumanManagerPrefix, TruncatedPrefixRaisesTheStreamError) {
    ByteWriter out;
    WriteHumanManagerPrefix(out, {.filters = {RuleFilter("daqs", {{.id = "sopp", .values = {{.type = 9}}}})}},
                            230);
    // The first cut falls inside the leading 18 bytes, the last one 20 bytes before the end. Each
    // has to surface as the stream's own error, not as a complaint about a filter or as a normal
    // return.
    for (int64_t cut : {int64_t{10}, int64_t{130}, out.Size() - 20}) {
        SCOPED_TRACE(cut);
        TFMFileStream stream(std::make_unique<TMemorySource>(out.Data().left(cut)));
        try {
            varrow::SkipHumanManagerPrefix(stream, 230);
            // Reached only if the shortened data was accepted; without this line a walk that
            // throws nothing would pass.
            ADD_FAILURE() << "no error";
        } catch (const EFileCorruptError& e) {
            EXPECT_TRUE(e.Message().startsWith("Data file seems to be corrupt.")) << e.what();
        }
    }
}
