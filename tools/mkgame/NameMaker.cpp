/*
 * Builds names by joining random syllables with an ending for each kind of name and capitalising
 * the result. The public methods pass a small maker function to Unique, which calls it again while
 * the text is already in FUsed. That set is shared by all kinds, so a club cannot get a text
 * already given to a nation. Every draw advances the caller's Random, so the order of calls
 * decides the names.
 */
#include "NameMaker.h"

namespace mkgame {

namespace {

// clang-format off
const char* const Onsets[] = {"b", "br", "d", "dr", "f", "g", "gr", "h", "j", "k", "kl", "l", "m", "n", "p",
                              "r", "s", "sk", "st", "t", "tr", "v", "vr", "z"};
// Repeated entries act as weights: a, e and o stand twice and come up more often than u.
const char* const Vowels[] = {"a", "e", "i", "o", "u", "a", "e", "o", "ae", "ei", "ou", "ia"};
const char* const Codas[]  = {"", "", "", "n", "r", "s", "l", "m", "k", "nd", "rt", "st", "th"};

const char* const FirstEndings[]  = {"", "", "o", "an", "el", "is", "ar", "en"};
const char* const SecondEndings[] = {"", "", "ov", "sen", "ez", "ini", "ard", "ek", "ando", "ley"};
const char* const CommonEndings[] = {"inho", "ito", "ao", "el"};
const char* const PlaceEndings[]  = {"", "", "ton", "burg", "vik", "ford", "stad", "mouth", "ova"};
const char* const NationEndings[] = {"ia", "land", "ovia", "ar", "onia", "ea"};

// How a club's place name is dressed: words before and after it.
struct ClubPattern {
    // The strings carry their own spaces, so ClubName joins them directly: "Real " and "Bran" give
    // "Real Bran".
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

QString Capitalised(QString text) {
    // An empty text has no first character to index.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString NameMaker::Syllables(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1String(FRandom.Pick(Onsets));
        text += QLatin1String(FRandom.Pick(Vowels));
        // The last syllable takes a coda without a percentage draw; earlier ones do so in 30 of
        // 100 cases.
        if (i + 1 == count || FRandom.Percent(30)) text += QLatin1String(FRandom.Pick(Codas));
    }
    return text;
}

template <class Make>
QString NameMaker::Unique(Make make) {
    // One call plus up to 19 repeats. If "Bran" is still taken, the numbers start at 2 and give
    // "Bran 2", then "Bran 3".
    QString name = make();
    for (int attempt = 1; attempt < Attempts && FUsed.contains(name); ++attempt) name = make();
    const QString base = name;
    for (int n = 2; FUsed.contains(name); ++n) name = base + QStringLiteral(" %1").arg(n);
    FUsed.insert(name);
    return name;
}

QString NameMaker::Place() {
    // Not passed through Unique, so two clubs may share a place as long as their full names
    // differ.
    return Capitalised(Syllables(FRandom.Between(1, 2)) + QLatin1String(FRandom.Pick(PlaceEndings)));
}

QString NameMaker::FirstName() {
    return Unique([&] {
        return Capitalised(Syllables(FRandom.Between(1, 2)) + QLatin1String(FRandom.Pick(FirstEndings)));
    });
}

QString NameMaker::SecondName() {
    return Unique([&] {
        return Capitalised(Syllables(FRandom.Between(2, 3)) + QLatin1String(FRandom.Pick(SecondEndings)));
    });
}

QString NameMaker::CommonName() {
    return Unique([&] { return Capitalised(Syllables(1) + QLatin1String(FRandom.Pick(CommonEndings))); });
}

QString NameMaker::NationName() {
    return Unique([&] {
        return Capitalised(Syllables(FRandom.Between(1, 2)) + QLatin1String(FRandom.Pick(NationEndings)));
    });
}

QString NameMaker::ClubName() {
    return Unique([&] {
        const ClubPattern& pattern = FRandom.Pick(ClubPatterns);
        return QLatin1String(pattern.before) + Place() + QLatin1String(pattern.after);
    });
}

}  // namespace mkgame
