#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/search/collationkeys.h"
#include "core/search/textorder.h"
#include "core/search/textranks.h"
#include "mkgame/random.h"
#include "mkgame/worldplan.h"

using namespace varrow;

namespace {

// The locales the ranks are held against: the C locale orders by code point, the others through the
// collator, with their own rules for accents and letters (Swedish sorts Ö after Z, German does not).
const char* const Locales[] = {"C", "en_US", "de_DE", "sv_SE", "tr_TR", "ru_RU", "ja_JP"};

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Names that collate in ways an ordering by bytes or by code unit gets wrong.
std::vector<QString> hardNames() {
    return {
        QString(),
        QStringLiteral(""),
        QStringLiteral(" "),
        QStringLiteral("  Smith"),
        QStringLiteral("Smith"),
        QStringLiteral("smith"),
        QStringLiteral("SMITH"),
        QStringLiteral("Smith, John"),
        QStringLiteral("Smith,John"),
        QStringLiteral("Smith-Jones"),
        QStringLiteral("Smith Jones"),
        QStringLiteral("Smithers"),
        QStringLiteral("O'Brien"),
        QStringLiteral("OBrien"),
        QStringLiteral("O\u2019Brien"),
        QStringLiteral("D'Alessandro"),
        QStringLiteral("Ólafsson"),
        QStringLiteral("Olafsson"),
        QStringLiteral("ólafsson"),
        QStringLiteral("Øster"),
        QStringLiteral("Özil"),
        QStringLiteral("Ozil"),
        QStringLiteral("Zola"),
        QStringLiteral("Ängel"),
        QStringLiteral("Straße"),
        QStringLiteral("Strasse"),
        QStringLiteral("STRASSE"),
        QStringLiteral("İlhan"),
        QStringLiteral("Ilhan"),
        QStringLiteral("ılhan"),
        QStringLiteral("Æbelø"),
        QStringLiteral("Ĳssel"),
        QStringLiteral("Cafe\u0301"),  // decomposed é
        QStringLiteral("Café"),
        QStringLiteral("Шевченко"),
        QStringLiteral("шевченко"),
        QStringLiteral("Σωκράτης"),
        QStringLiteral("σωκράτης"),
        QStringLiteral("中村"),
        QStringLiteral("ナカムラ"),
        QStringLiteral("محمد"),
        QStringLiteral(
            "\uFF21bc"),  // fullwidth A: below a surrogate pair in code points, above in code units
        QStringLiteral("\U0001D400bc"),  // mathematical bold A, a surrogate pair
        QStringLiteral("\U0001F600"),
        QString(QChar(0xD800)) + QStringLiteral("x"),  // a lone surrogate, as a damaged file may hold
        QStringLiteral("10"),
        QStringLiteral("9"),
        QStringLiteral("a\tb"),
    };
}

// The names of the benchmark world: every entry of its name tables, list names made of them, and its
// nations and clubs.
std::vector<QString> benchmarkWorldNames() {
    mkgame::Random random(1 * 0x2545F4914F6CDD1Dull + 0x5EEDull);
    const mkgame::WorldPlan plan = mkgame::planWorld(250000, random);
    std::vector<QString> names;
    for (const auto* table : {&plan.firstNames, &plan.secondNames, &plan.commonNames})
        names.insert(names.end(), table->begin(), table->end());
    for (size_t i = 0; i < plan.secondNames.size(); ++i)
        names.push_back(plan.secondNames[i] + QStringLiteral(", ") +
                        plan.firstNames[i % plan.firstNames.size()]);
    for (const auto& nation : plan.nations) names.push_back(nation.name);
    for (const auto& club : plan.clubs) names.push_back(club.name);
    return names;
}

// Ranks agree with TextOrder when, along the texts sorted by TextOrder's own keys, each rank is the one
// before it where the texts compare equal and higher where they do not.
void expectRanksFollowTextOrder(const std::vector<QString>& texts, const QLocale& locale) {
    const TextOrder order(locale);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) keys.push_back(order.sortKey(text));
    std::vector<size_t> sorted(texts.size());
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });

    const std::vector<uint32_t> ranks = collatedRanks(texts, locale);
    ASSERT_EQ(ranks.size(), texts.size());
    int mismatches = 0;
    for (size_t i = 1; i < sorted.size() && mismatches < 5; ++i) {
        const size_t a = sorted[i - 1];
        const size_t b = sorted[i];
        const bool equal = keys[a].compare(keys[b]) == 0;
        if (equal ? ranks[a] == ranks[b] : ranks[a] < ranks[b]) continue;
        ++mismatches;
        ADD_FAILURE() << "\"" << qPrintable(texts[a]) << "\" (rank " << ranks[a] << ") and \""
                      << qPrintable(texts[b]) << "\" (rank " << ranks[b] << ")";
    }
}

}  // namespace

TEST(CollationTest, KeysCompareAsTextOrderOnHardNames) {
    const std::vector<QString> names = hardNames();
    for (const char* name : Locales) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        const TextOrder order(locale);
        CollationKeys keys(locale);
        for (const QString& text : names) keys.append(text.toCaseFolded());
        for (size_t a = 0; a < names.size(); ++a)
            for (size_t b = 0; b < names.size(); ++b)
                EXPECT_EQ(keys.compare(a, b), sign(order.compare(names[a], names[b])))
                    << "\"" << qPrintable(names[a]) << "\" against \"" << qPrintable(names[b]) << "\"";
    }
}

TEST(CollationTest, RanksFollowTextOrder) {
    // Enough texts for both halves of the parallel sort, with texts sharing storage and equal texts
    // in separate storage among them.
    std::vector<QString> many = benchmarkWorldNames();
    const std::vector<QString> hard = hardNames();
    for (int copy = 0; copy < 200; ++copy)
        for (const QString& text : hard)
            many.push_back(copy % 2 ? text : QString(text.constData(), text.size()));
    for (const char* name : Locales) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        expectRanksFollowTextOrder(hard, locale);
        expectRanksFollowTextOrder(many, locale);
    }
}

TEST(CollationTest, RanksOfNoTextsAndOfOne) {
    EXPECT_TRUE(collatedRanks({}).empty());
    EXPECT_EQ(collatedRanks({QStringLiteral("x")}), std::vector<uint32_t>{0});
    EXPECT_EQ(collatedRanks({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")}),
              (std::vector<uint32_t>{1, 0, 0}));
}
