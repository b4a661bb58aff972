/*
 * Turns a player's ratings into position texts, a long one in words and a short one in letters.
 * Both forms first reduce the ratings to yes-or-no flags in Qualified, then walk one table for
 * positions and one for sides, so the table order is the order of the text. The two getters keep
 * each result in the playing data after the first call.
 */
#include "model/PositionTexts.h"

#include "model/FMPlayingData.h"

namespace varrow {

namespace {

// Which ratings and group maxima qualify.
struct Qualified {
    // Qualifies is put to the highest rating of a group, so one rating that reaches the line is
    // enough for the whole group.
    explicit Qualified(const TFMPlayingData& d)
        : goalkeeper(Qualifies(d.Rating(TFMPosition::Goalkeeper))),
          sweeper(Qualifies(d.Rating(TFMPosition::Sweeper))),
          freeRole(Qualifies(d.Rating(TFMPosition::FreeRole))),
          defender(Qualifies(d.MaxDefender())),
          defensiveMidfielder(Qualifies(d.MaxDefensiveMidfielder())),
          midfielder(Qualifies(d.MaxMidfielder())),
          attackingMidfielder(Qualifies(d.MaxAttackingMidfielder())),
          attacker(Qualifies(d.MaxAttacker())),
          left(Qualifies(d.MaxLeftSide())),
          right(Qualifies(d.MaxRightSide())),
          central(Qualifies(d.MaxCentral())) {}
    bool goalkeeper, sweeper, freeRole, defender, defensiveMidfielder, midfielder, attackingMidfielder, attacker;
    bool left, right, central;
};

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
         // Attacking midfielder with attacker gives F alone; with midfielder as well it gives
         // AM/F. A defensive midfielder suppresses this item in either case, leaving DM/F.
         return q.attackingMidfielder && !q.defensiveMidfielder && (!q.attacker || q.midfielder);
     }},
    {"Striker", "S",
     [](const Qualified& q) {
         // The exact opposite of the Forward test below, so an attacker gets one of the two and
         // never both; change them together.
         return q.attacker && !q.left && !q.right && !q.freeRole && !q.attackingMidfielder;
     }},
    {"Forward", "F",
     [](const Qualified& q) { return q.attacker && (q.left || q.right || q.freeRole || q.attackingMidfielder); }},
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

void AppendItem(QString& text, const char* item, QChar separator) {
    if (!text.isEmpty()) text += separator;
    text += QLatin1String(item);
}

QString PositionPart(const Qualified& q, bool longForm) {
    // A goalkeeper gets no outfield item even where other ratings qualify, but the callers still
    // add his sides.
    if (q.goalkeeper) return longForm ? QStringLiteral("Goalkeeper") : QStringLiteral("GK");
    QString part;
    for (const PositionItem& item : OutfieldItems)
        if (item.applies(q)) AppendItem(part, longForm ? item.longText : item.shortText, QLatin1Char('/'));
    return part;
}

}  // namespace

QString LongPositionText(const TFMPlayingData& data) {
    const Qualified q(data);
    QString sides;
    for (const SideItem& side : SideItems)
        if (q.*side.applies) AppendItem(sides, side.longText, QLatin1Char('/'));
    QString text = PositionPart(q, true);
    if (!sides.isEmpty()) text += QStringLiteral(" (") + sides + QLatin1Char(')');
    return text;
}

QString ShortPositionText(const TFMPlayingData& data) {
    const Qualified q(data);
    QString sides;
    for (const SideItem& side : SideItems)
        if (q.*side.applies) sides += QLatin1String(side.shortText);
    // Sides run together without a separator: defender, right and left give D RL, where the long
    // form is Defender (Right/Left).
    return PositionPart(q, false) + QLatin1Char(' ') + sides;
}

const QString& TFMPlayingData::GetPositionText() const {
    // An empty text stands for not yet worked out. Once filled it is not rebuilt here when ratings
    // change, so the ratings have to be loaded before the first call.
    if (FPositionText.isEmpty()) FPositionText = LongPositionText(*this);
    return FPositionText;
}

const QString& TFMPlayingData::GetShortPositionText() const {
    if (FShortPositionText.isEmpty()) FShortPositionText = ShortPositionText(*this);
    return FShortPositionText;
}

}  // namespace varrow
