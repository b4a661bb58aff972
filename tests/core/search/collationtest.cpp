// The order of names: keys that agree with the comparison they stand for on names that differ only in
// case, accents, apostrophes, hyphens or script; ranks that follow it; a stable order of names that
// compare equal; and where a type-ahead looks for the names that begin with what was typed. Windows
// builds its keys itself (Qt's keys are unsound there); where its order differs from the one Linux
// gets from ICU, the last test says so.
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "core/search/collatedorder.h"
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
        QStringLiteral("Zoran"),
        QStringLiteral("Þórður"),
        QStringLiteral("Þór"),
        QStringLiteral("Thorsen"),
        QStringLiteral("Tórshavn"),
        QStringLiteral("Aebel"),
        QStringLiteral("Åberg"),
        QStringLiteral("Ålesund"),
        QStringLiteral("Ødegaard"),
        QStringLiteral("Odegaard"),
        QStringLiteral("Ærø"),
        QStringLiteral("O'Neil"),
        QStringLiteral("o'neil"),
        QStringLiteral("ONeil"),
        QStringLiteral("Jean-Pierre"),
        QStringLiteral("Jean Pierre"),
        QStringLiteral("JeanPierre"),
        QStringLiteral("Иванов"),
        QStringLiteral("Ivanov"),
        QStringLiteral("田中"),
        QStringLiteral("Łukasz"),
        QStringLiteral("Lukasz"),
        QStringLiteral("Élan"),
        QStringLiteral("ÉLAN"),
        QStringLiteral("Elan"),
        QStringLiteral("Ñandú"),
        QStringLiteral("Nandu"),
        QStringLiteral("Dvořák"),
        QStringLiteral("Dvorak"),
        QStringLiteral("Čech"),
        QStringLiteral("Chavez"),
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

// The positions of the texts sorted by TextOrder's comparison, equal texts in the order they came.
std::vector<size_t> sortedBy(const TextOrder& order, const std::vector<QString>& texts) {
    std::vector<size_t> sorted(texts.size());
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return order.compare(texts[a], texts[b]) < 0; });
    return sorted;
}

// Ranks agree with TextOrder when, along the texts in the order of their ranks, each text compares
// equal to the one before it where their ranks are equal and greater where its rank is higher: the
// comparison being an order, that holds for every pair.
void expectRanksFollowTextOrder(const std::vector<QString>& texts, const std::vector<uint32_t>& ranks,
                                const QLocale& locale) {
    const TextOrder order(locale);
    ASSERT_EQ(ranks.size(), texts.size());
    std::vector<size_t> byRank(texts.size());
    std::iota(byRank.begin(), byRank.end(), size_t{0});
    std::stable_sort(byRank.begin(), byRank.end(), [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
    int mismatches = 0;
    for (size_t i = 1; i < byRank.size() && mismatches < 5; ++i) {
        const size_t a = byRank[i - 1];
        const size_t b = byRank[i];
        const int compared = order.compare(texts[a], texts[b]);
        if (ranks[a] == ranks[b] ? compared == 0 : compared < 0 && ranks[b] == ranks[a] + 1) continue;
        ++mismatches;
        ADD_FAILURE() << "\"" << qPrintable(texts[a]) << "\" (rank " << ranks[a] << ") and \""
                      << qPrintable(texts[b]) << "\" (rank " << ranks[b] << ")";
    }
}

void expectRanksFollowTextOrder(const std::vector<QString>& texts, const QLocale& locale) {
    expectRanksFollowTextOrder(texts, collatedRanks(texts, locale), locale);
}

// The text at i made afresh, in storage of its own, as a column's text is made for each player.
QString copyOf(const std::vector<QString>& texts, size_t i) {
    return QString(texts[i].constData(), texts[i].size());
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
        // Texts written when asked, into one buffer, rank as the same texts held as strings.
        EXPECT_EQ(collatedRanks(
                      many.size(), [&](size_t i, QString& text) { text += many[i]; }, locale),
                  collatedRanks(many, locale));
    }
}

// Texts made when asked rank as the same texts held as strings, and as TextOrder has them: equal
// texts each in storage of its own share a rank, so do texts equal but for case, and the distinct
// texts the two threads of a large list find apart are merged into one set of ranks.
TEST(CollationTest, TextsMadeWhenAskedRankAsTheTextsThemselves) {
    const std::vector<QString> hard = hardNames();
    std::vector<QString> few;  // one thread
    for (int copy = 0; copy < 3; ++copy) few.insert(few.end(), hard.begin(), hard.end());
    std::vector<QString> many = benchmarkWorldNames();  // two threads, thousands of distinct texts
    for (int copy = 0; copy < 100; ++copy) many.insert(many.begin() + copy * 300, hard.begin(), hard.end());
    // Some texts only in the second half, some in both.
    many.insert(many.end(),
                {QStringLiteral("zz last"), QStringLiteral("ZZ LAST"), QStringLiteral("zz last")});
    for (const char* name : {"C", "en_US", "sv_SE"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        for (const std::vector<QString>* texts : {&few, &many}) {
            const std::vector<uint32_t> made = collatedRanks(
                texts->size(), [&](size_t i) { return copyOf(*texts, i); }, locale);
            expectRanksFollowTextOrder(*texts, made, locale);
            EXPECT_EQ(made, collatedRanks(*texts, locale));
        }
    }
}

TEST(CollationTest, RanksOfFewTexts) {
    // Views of one block of characters are the same text only where they also end together.
    const QString block = QStringLiteral("Smithers");
    const std::vector<QString> views = {QString::fromRawData(block.constData(), 5), block,
                                        QString::fromRawData(block.constData(), 5),
                                        QString::fromRawData(block.constData(), 0)};
    struct Case {
        const char* name;
        std::vector<QString> texts;
        std::vector<uint32_t> ranks;
    } cases[] = {
        {"none", {}, {}},
        {"one", {QStringLiteral("x")}, {0}},
        {"equal but for case", {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")}, {1, 0, 0}},
        {"null and empty", {QString(), QStringLiteral(""), QStringLiteral(" ")}, {0, 0, 1}},
        {"views of one block", views, {1, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(collatedRanks(c.texts, QLocale::c()), c.ranks);
        EXPECT_EQ(collatedRanks(
                      c.texts.size(), [&](size_t i) { return c.texts[i]; }, QLocale::c()),
                  c.ranks);
    }
}

// A text that cannot be made on the second thread fails the ranking where it was asked for.
TEST(CollationTest, AFailureToMakeATextReachesTheCaller) {
    const auto failingAt = [](size_t failing) {
        return [failing](size_t i) -> QString {
            if (i == failing) throw std::runtime_error("no text");
            return QString::number(i % 7);
        };
    };
    EXPECT_THROW(collatedRanks(10000, failingAt(9000)), std::runtime_error);
    EXPECT_THROW(collatedRanks(10000, failingAt(10)), std::runtime_error);
}

// The keys stand for the system's own comparison, which QCollator::compare makes soundly on every
// platform: names equal but for case are equal, accents count, and each locale's letters sort by its
// rules. (This fails on Windows with Qt's own sort keys.)
TEST(CollationTest, KeysAgreeWithTheSystemsComparison) {
    const std::vector<QString> names = hardNames();
    for (const char* name : {"en_US", "sv_SE", "es_ES", "cs_CZ"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        QCollator system(locale);
        system.setCaseSensitivity(Qt::CaseInsensitive);
        CollationKeys keys(locale);
        for (const QString& text : names) keys.append(text.toCaseFolded());
        for (size_t a = 0; a < names.size(); ++a)
            for (size_t b = 0; b < names.size(); ++b)
                EXPECT_EQ(keys.compare(a, b), sign(system.compare(names[a], names[b])))
                    << "\"" << qPrintable(names[a]) << "\" against \"" << qPrintable(names[b]) << "\"";
        const TextOrder order(locale);
        EXPECT_EQ(order.compare("abel", "ABEL"), 0);
        EXPECT_EQ(order.compare("Élan", "ÉLAN"), 0);
        EXPECT_EQ(order.compare("O'Neil", "o'neil"), 0);
        EXPECT_NE(order.compare("Elan", "Élan"), 0) << "accents count";
    }
}

TEST(CollationTest, EqualNamesKeepTheirOrderWhicheverWayTheyCome) {
    const std::vector<QString> names = hardNames();
    const std::vector<QString> reversed(names.rbegin(), names.rend());
    const TextOrder order;
    for (const std::vector<QString>* list : {&names, &reversed}) {
        const std::vector<size_t> positions = collatedOrder(*list);
        ASSERT_EQ(positions.size(), list->size());
        for (size_t i = 1; i < positions.size(); ++i) {
            const QString& before = (*list)[positions[i - 1]];
            const QString& after = (*list)[positions[i]];
            const int compared = order.compare(before, after);
            EXPECT_LE(compared, 0) << qPrintable(before) << " before " << qPrintable(after);
            if (compared == 0) {
                EXPECT_LT(positions[i - 1], positions[i]) << "equal names swapped";
            }
        }
    }
}

// The type-ahead narrows the names sorted by TextOrder to those compareToPrefix puts at zero, then
// checks each: the zeros must lie together, below them only negatives and above only positives, and
// every name whose start compares equal to the prefix must be among them.
TEST(CollationTest, NamesThatBeginWithAPrefixLieTogether) {
    const std::vector<QString> names = hardNames();
    std::vector<QString> prefixes = {"smi",   "SMITH, J", "o'n",   "óla", "ö", "straß",
                                     "stras", "þ",        "jean-", "çe",  "ив"};
    for (const QString& text : names)
        for (qsizetype length = 1; length <= std::min<qsizetype>(3, text.size()); ++length)
            if (!text.at(length - 1).isHighSurrogate()) prefixes.push_back(text.left(length));
    for (const char* name : Locales) {
        SCOPED_TRACE(name);
        const TextOrder order{QLocale(QString::fromLatin1(name))};
        const std::vector<size_t> sorted = sortedBy(order, names);
        for (const QString& prefix : prefixes) {
            int previous = -1;
            for (size_t position : sorted) {
                const QString& text = names[position];
                const int where = order.compareToPrefix(text, prefix);
                EXPECT_GE(where, previous)
                    << "\"" << qPrintable(text) << "\" out of place for \"" << qPrintable(prefix) << "\"";
                previous = where;
                if (order.compare(text.left(prefix.size()), prefix) == 0) {
                    EXPECT_EQ(where, 0)
                        << "\"" << qPrintable(text) << "\" begins with \"" << qPrintable(prefix) << "\"";
                }
            }
        }
    }
}

// ICU (Linux) and Windows collate a few names differently; both orders are sound for their users.
TEST(CollationTest, WhereWindowsDiffersFromLinux) {
    struct Case {
        const char* locale;
        const char* what;
        QString a;
        QString b;
        int linuxSign;  // of compare(a, b)
        int windowsSign;
    } cases[] = {
        {"en_US", "thorn: a letter after z for ICU, th for Windows", "Þór", "Zoran", 1, -1},
        {"en_US", "hyphens: Windows' word sort ignores them", "Jean-Pierre", "JeanPierre", -1, 1},
        {"en_US", "apostrophes: ICU puts them before the letters, Windows ignores them", "O'Neil", "Oberg",
         -1, 1},
        {"en_US", "sharp s: after ss for ICU, equal to ss for Windows", "Straße", "Strasse", 1, 0},
        {"sv_SE", "Swedish Æ: with Ä after z for ICU, as ae for Windows", "Æbelø", "Zoran", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextOrder order{QLocale(QString::fromLatin1(c.locale))};
#ifdef _WIN32
        EXPECT_EQ(sign(order.compare(c.a, c.b)), c.windowsSign);
#else
        EXPECT_EQ(sign(order.compare(c.a, c.b)), c.linuxSign);
#endif
    }
}
