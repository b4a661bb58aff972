#include "core/model/positiontexts.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "core/model/playingdata.h"

namespace varrow {

namespace {

// Which ratings and group maxima qualify; the two position texts depend on nothing else.
struct Qualified {
    Qualified() = default;
    explicit Qualified(const PlayingData& d)
        : goalkeeper(qualifies(d.rating(PitchPosition::Goalkeeper))),
          sweeper(qualifies(d.rating(PitchPosition::Sweeper))),
          freeRole(qualifies(d.rating(PitchPosition::FreeRole))),
          defender(qualifies(d.maxDefender())),
          defensiveMidfielder(qualifies(d.maxDefensiveMidfielder())),
          midfielder(qualifies(d.maxMidfielder())),
          attackingMidfielder(qualifies(d.maxAttackingMidfielder())),
          attacker(qualifies(d.maxAttacker())),
          left(qualifies(d.maxLeftSide())),
          right(qualifies(d.maxRightSide())),
          central(qualifies(d.maxCentral())) {}
    bool goalkeeper = false, sweeper = false, freeRole = false, defender = false, defensiveMidfielder = false,
         midfielder = false, attackingMidfielder = false, attacker = false;
    bool left = false, right = false, central = false;

    // The eleven answers in a fixed order: their bits make the key of the shared texts.
    static constexpr bool Qualified::*Answers[] = {&Qualified::goalkeeper,
                                                   &Qualified::sweeper,
                                                   &Qualified::freeRole,
                                                   &Qualified::defender,
                                                   &Qualified::defensiveMidfielder,
                                                   &Qualified::midfielder,
                                                   &Qualified::attackingMidfielder,
                                                   &Qualified::attacker,
                                                   &Qualified::left,
                                                   &Qualified::right,
                                                   &Qualified::central};

    uint32_t key() const {
        uint32_t value = 0;
        for (bool Qualified::*answer : Answers) value = value << 1 | (this->*answer ? 1u : 0u);
        return value;
    }
    static Qualified fromKey(uint32_t key) {
        Qualified q;
        uint32_t bit = 1u << (std::size(Answers) - 1);
        for (bool Qualified::*answer : Answers) {
            q.*answer = (key & bit) != 0;
            bit >>= 1;
        }
        return q;
    }
};
constexpr size_t QualifiedKeys = 1u << std::size(Qualified::Answers);

struct PositionItem {
    const char* longText;
    const char* shortText;
    bool (*applies)(const Qualified&);
};

// The outfield items in the order they are written. A midfielder is named only when he is neither a
// defensive nor an attacking one; an attacking midfielder gives way to the attacker unless he is a
// midfielder too; an attacker with a side, a free role or attacking midfield in him is a forward.
const PositionItem OutfieldItems[] = {
    {"Sweeper", "SW", [](const Qualified& q) { return q.sweeper; }},
    {"Defender", "D", [](const Qualified& q) { return q.defender; }},
    {"Defensive Midfielder", "DM", [](const Qualified& q) { return q.defensiveMidfielder; }},
    {"Midfielder", "M",
     [](const Qualified& q) { return q.midfielder && !q.defensiveMidfielder && !q.attackingMidfielder; }},
    {"Attacking Midfielder", "AM",
     [](const Qualified& q) {
         return q.attackingMidfielder && !q.defensiveMidfielder && (!q.attacker || q.midfielder);
     }},
    {"Striker", "S",
     [](const Qualified& q) {
         return q.attacker && !q.left && !q.right && !q.freeRole && !q.attackingMidfielder;
     }},
    {"Forward", "F",
     [](const Qualified& q) {
         return q.attacker && (q.left || q.right || q.freeRole || q.attackingMidfielder);
     }},
};

struct SideItem {
    const char* longText;
    const char* shortText;
    bool Qualified::*applies;
};

const SideItem SideItems[] = {
    {"Right", "R", &Qualified::right},
    {"Left", "L", &Qualified::left},
    {"Centre", "C", &Qualified::central},
};

void appendItem(QString& text, const char* item, QChar separator) {
    if (!text.isEmpty()) text += separator;
    text += QLatin1String(item);
}

QString positionPart(const Qualified& q, bool longForm) {
    if (q.goalkeeper) return longForm ? QStringLiteral("Goalkeeper") : QStringLiteral("GK");
    QString part;
    for (const PositionItem& item : OutfieldItems)
        if (item.applies(q)) appendItem(part, longForm ? item.longText : item.shortText, QLatin1Char('/'));
    return part;
}

QString longText(const Qualified& q) {
    QString sides;
    for (const SideItem& side : SideItems)
        if (q.*side.applies) appendItem(sides, side.longText, QLatin1Char('/'));
    QString text = positionPart(q, true);
    if (!sides.isEmpty()) text += QStringLiteral(" (") + sides + QLatin1Char(')');
    return text;
}

QString shortText(const Qualified& q) {
    QString sides;
    for (const SideItem& side : SideItems)
        if (q.*side.applies) sides += QLatin1String(side.shortText);
    return positionPart(q, false) + QLatin1Char(' ') + sides;
}

// The texts of every key, made together the first time any is asked for. They are made once for
// the whole program and never change after, so that rows read on several threads at once (an export,
// the quick filter) can share them.
struct SharedTexts {
    SharedTexts() {
        // Every answer is whether the best rating of some positions qualifies, which is whether any of
        // them does: a player's key is the answers of his qualifying positions together. Each
        // position's answers are those of a player who qualifies there alone.
        for (size_t position = 0; position < PositionCount; ++position) {
            PlayingData alone;
            alone.values.fill(0);
            alone.values[position] = QualifyingRating;
            answersOf[position] = Qualified(alone).key();
        }
        for (uint32_t key = 0; key < QualifiedKeys; ++key) {
            const Qualified q = Qualified::fromKey(key);
            longTexts[key] = longText(q);
            // A player of no position reads as an empty text, not a null one.
            if (longTexts[key].isNull()) longTexts[key] = QLatin1String("");
            shortTexts[key] = shortText(q);
        }
    }
    // The key of a player's texts: Qualified(data).key(), read off his position ratings in one pass.
    uint32_t key(const PlayingData& data) const {
        uint32_t key = 0;
        for (size_t position = 0; position < PositionCount; ++position)
            if (qualifies(data.values[position])) key |= answersOf[position];
        return key;
    }

    std::array<uint32_t, PositionCount> answersOf{};
    std::array<QString, QualifiedKeys> longTexts;
    std::array<QString, QualifiedKeys> shortTexts;
};

const SharedTexts& sharedTexts() {
    static const SharedTexts texts;
    return texts;
}

}  // namespace

QString longPositionText(const PlayingData& data) {
    return longText(Qualified(data));
}

QString shortPositionTextOf(const PlayingData& data) {
    return shortText(Qualified(data));
}

const QString& PlayingData::positionText() const {
    const SharedTexts& texts = sharedTexts();
    return texts.longTexts[texts.key(*this)];
}

const QString& PlayingData::shortPositionText() const {
    const SharedTexts& texts = sharedTexts();
    return texts.shortTexts[texts.key(*this)];
}

}  // namespace varrow
