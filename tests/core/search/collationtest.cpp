// The order of names: sort keys that agree with the system's own comparison on names that differ
// only in case, accents, apostrophes, hyphens or script, and a stable order of names that compare
// equal. Windows builds its keys itself (Qt's keys are unsound there); where its order differs from
// the one Linux gets from ICU, the last test says so.
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "core/search/collatedorder.h"
#include "core/search/textorder.h"

using namespace varrow;

namespace {

const std::vector<QString> HardNames = {
    "Zoran",   "Þórður", "Thorsen",      "Æbelø",        "Aebel",       "Abel",       "Åberg",
    "Öberg",   "Oberg",  "Ødegaard",     "Odegaard",     "Ærø",         "Tórshavn",   "Þór",
    "Ålesund", "O'Neil", "ONeil",        "Jean-Pierre",  "Jean Pierre", "JeanPierre", "Иванов",
    "Ivanov",  "田中",   "Παπαδόπουλος", "Papadopoulos", "Straße",      "Strasse",    "Łukasz",
    "Lukasz",  "İlhan",  "Ilhan",        "Élan",         "Elan",        "elan",       "ABEL",
    "abel",    "Ñandú",  "Nandu",        "Dvořák",       "Dvorak",      "Čech",       "Cech",
    "Chavez",  "ÉLAN",   "o'neil"};

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

TEST(Collation, KeysAgreeWithTheSystemsComparison) {
    for (const char* localeName : {"en_US", "sv_SE", "es_ES", "cs_CZ"}) {
        SCOPED_TRACE(localeName);
        const QLocale locale(QString::fromLatin1(localeName));
        const TextOrder order(locale);
        QCollator system(locale);
        system.setCaseSensitivity(Qt::CaseInsensitive);
        for (const QString& a : HardNames) {
            ASSERT_EQ(order.sortKey(a).compare(order.sortKey(a)), 0) << "two keys of " << a.toStdString();
            for (const QString& b : HardNames)
                ASSERT_EQ(sign(order.sortKey(a).compare(order.sortKey(b))), sign(system.compare(a, b)))
                    << a.toStdString() << " / " << b.toStdString();
        }
        // Names equal but for letter case are equal.
        EXPECT_EQ(order.compare("abel", "ABEL"), 0);
        EXPECT_EQ(order.compare("Élan", "ÉLAN"), 0);
        EXPECT_EQ(order.compare("O'Neil", "o'neil"), 0);
        EXPECT_NE(order.compare("Elan", "Élan"), 0) << "accents count";
    }
}

TEST(Collation, EqualNamesKeepTheirOrderWhicheverWayTheyCome) {
    const std::vector<QString> reversed(HardNames.rbegin(), HardNames.rend());
    const TextOrder order;
    for (const std::vector<QString>* names : {&HardNames, &reversed}) {
        const std::vector<size_t> positions = collatedOrder(*names);
        ASSERT_EQ(positions.size(), names->size());
        for (size_t i = 1; i < positions.size(); ++i) {
            const QString& before = (*names)[positions[i - 1]];
            const QString& after = (*names)[positions[i]];
            const int compared = order.compare(before, after);
            EXPECT_LE(compared, 0) << before.toStdString() << " before " << after.toStdString();
            if (compared == 0) {
                EXPECT_LT(positions[i - 1], positions[i]) << "equal names swapped";
            }
        }
    }
    // The same names in another order come out in the same order but for the equal ones.
    const std::vector<size_t> forward = collatedOrder(HardNames);
    const std::vector<size_t> backward = collatedOrder(reversed);
    for (size_t i = 0; i < forward.size(); ++i)
        EXPECT_EQ(order.compare(HardNames[forward[i]], reversed[backward[i]]), 0)
            << HardNames[forward[i]].toStdString() << " / " << reversed[backward[i]].toStdString();
}

// ICU (Linux) and Windows collate a few names differently; both orders are sound for their users.
TEST(Collation, WhereWindowsDiffersFromLinux) {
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
