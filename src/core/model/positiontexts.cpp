#include "core/model/positiontexts.h"

#include <array>
#include <cstdint>
#include <mutex>

#include "core/model/playingdata.h"

namespace varrow {

namespace {

// Which ratings and group maxima qualify; the two position texts depend on nothing else.
struct Qualified {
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
    bool goalkeeper, sweeper, freeRole, defender, defensiveMidfielder, midfielder, attackingMidfielder,
        attacker;
    bool left, right, central;

    // The eleven answers as bits, the key of the shared texts.
    uint32_t key() const {
        const bool bits[] = {
            goalkeeper, sweeper, freeRole, defender, defensiveMidfielder, midfielder, attackingMidfielder,
            attacker,   left,    right,    central};
        uint32_t value = 0;
        for (bool bit : bits) value = value << 1 | (bit ? 1u : 0u);
        return value;
    }
};
constexpr size_t QualifiedKeys = 1u << 11;

// The texts worked out so far, by key. Each is worked out once, by whichever thread asks first: the
// ranks of a column are made on two threads.
struct SharedTexts {
    std::array<QString, QualifiedKeys> longTexts;
    std::array<QString, QualifiedKeys> shortTexts;
    std::array<std::once_flag, QualifiedKeys> longMade;
    std::array<std::once_flag, QualifiedKeys> shortMade;
};

SharedTexts& sharedTexts() {
    static SharedTexts texts;
    return texts;
}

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

}  // namespace

QString longPositionText(const PlayingData& data) {
    const Qualified q(data);
    QString sides;
    for (const SideItem& side : SideItems)
        if (q.*side.applies) appendItem(sides, side.longText, QLatin1Char('/'));
    QString text = positionPart(q, true);
    if (!sides.isEmpty()) text += QStringLiteral(" (") + sides + QLatin1Char(')');
    return text;
}

QString shortPositionTextOf(const PlayingData& data) {
    const Qualified q(data);
    QString sides;
    for (const SideItem& side : SideItems)
        if (q.*side.applies) sides += QLatin1String(side.shortText);
    return positionPart(q, false) + QLatin1Char(' ') + sides;
}

const QString& PlayingData::positionText() const {
    const uint32_t key = Qualified(*this).key();
    SharedTexts& shared = sharedTexts();
    std::call_once(shared.longMade[key], [&] {
        QString text = longPositionText(*this);
        // Empty rather than null, like every other text worked out here.
        if (text.isNull()) text = QLatin1String("");
        shared.longTexts[key] = std::move(text);
    });
    return shared.longTexts[key];
}

const QString& PlayingData::shortPositionText() const {
    const uint32_t key = Qualified(*this).key();
    SharedTexts& shared = sharedTexts();
    std::call_once(shared.shortMade[key], [&] { shared.shortTexts[key] = shortPositionTextOf(*this); });
    return shared.shortTexts[key];
}

}  // namespace varrow
