/*
 * Makes up names by joining random syllables, adding an ending that suits the kind of name and
 * capitalising the result. Every public call goes through unique(), which redraws on a clash and
 * finally adds a number. The set of used names is shared by all kinds, so a club cannot repeat a
 * nation's name either. The draws come from the caller's Random, so the order of calls decides
 * which names a seed gives.
 */
#include "namemaker.h"

namespace mkgame {

namespace {

// clang-format off
const char* const Onsets[] = {"b", "br", "d", "dr", "f", "g", "gr", "h", "j", "k", "kl", "l", "m", "n", "p",
                              "r", "s", "sk", "st", "t", "tr", "v", "vr", "z"};
// Repeats act as weights: a, e and o stand twice among the 12 entries, so each comes up 1 time in
// 6, and i 1 time in 12.
const char* const Vowels[] = {"a", "e", "i", "o", "u", "a", "e", "o", "ae", "ei", "ou", "ia"};
const char* const Codas[]  = {"", "", "", "n", "r", "s", "l", "m", "k", "nd", "rt", "st", "th"};

const char* const FirstEndings[]  = {"", "", "o", "an", "el", "is", "ar", "en"};
const char* const SecondEndings[] = {"", "", "ov", "sen", "ez", "ini", "ard", "ek", "ando", "ley"};
const char* const CommonEndings[] = {"inho", "ito", "ao", "el"};
const char* const PlaceEndings[]  = {"", "", "ton", "burg", "vik", "ford", "stad", "mouth", "ova"};
const char* const NationEndings[] = {"ia", "land", "ovia", "ar", "onia", "ea"};

// How a club's place name is dressed: words before and after it.
struct ClubPattern {
    const char* before;
    const char* after;
};
const ClubPattern ClubPatterns[] = {
    {"",          ""},
    {"",          " Rovers"},
    {"",          " Athletic"},
    {"",          " Wanderers"},
    {"",          " Town"},
    {"",          " City"},
    {"",          " United"},
    {"Sporting ", ""},
    {"Real ",     ""},
    {"FC ",       ""},
    {"Dynamo ",   ""},
    {"",          " Albion"},
    {"Union ",    ""},
    {"",          " Harriers"},
};
// clang-format on

// Fresh syllables almost always give a new name within these attempts; a number settles the rest.
constexpr int Attempts = 20;

QString capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// The last syllable draws its coda without asking percent(), so it uses one draw fewer than an
// inner one; changing that test shifts every later name.
QString NameMaker::syllables(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1String(m_random.pick(Onsets));
        text += QLatin1String(m_random.pick(Vowels));
        if (i + 1 == count || m_random.percent(30)) text += QLatin1String(m_random.pick(Codas));
    }
    return text;
}

template <class Make>
QString NameMaker::unique(Make make) {
    // Up to 20 names are tried. If the last is taken too, numbers from 2 are added to it: "Brano",
    // then "Brano 2", "Brano 3".
    QString name = make();
    for (int attempt = 1; attempt < Attempts && m_used.contains(name); ++attempt) name = make();
    const QString base = name;
    for (int n = 2; m_used.contains(name); ++n) name = base + QStringLiteral(" %1").arg(n);
    m_used.insert(name);
    return name;
}

QString NameMaker::place() {
    return capitalised(syllables(m_random.between(1, 2)) + QLatin1String(m_random.pick(PlaceEndings)));
}

QString NameMaker::firstName() {
    return unique([&] {
        return capitalised(syllables(m_random.between(1, 2)) + QLatin1String(m_random.pick(FirstEndings)));
    });
}

QString NameMaker::secondName() {
    return unique([&] {
        return capitalised(syllables(m_random.between(2, 3)) + QLatin1String(m_random.pick(SecondEndings)));
    });
}

QString NameMaker::commonName() {
    return unique([&] { return capitalised(syllables(1) + QLatin1String(m_random.pick(CommonEndings))); });
}

QString NameMaker::nationName() {
    return unique([&] {
        return capitalised(syllables(m_random.between(1, 2)) + QLatin1String(m_random.pick(NationEndings)));
    });
}

// Only the dressed name must be new. place() records nothing, so two clubs may share a place, as
// "Braton Rovers" and "Braton City" would.
QString NameMaker::clubName() {
    return unique([&] {
        const ClubPattern& pattern = m_random.pick(ClubPatterns);
        return QLatin1String(pattern.before) + place() + QLatin1String(pattern.after);
    });
}

}  // namespace mkgame
