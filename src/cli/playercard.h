#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace varrow {
class Person;
class SaveGameDatabase;
struct PlayerInfo;
}  // namespace varrow

namespace varrow::cli {

// The player with this unique id; raises VarrowError naming the id when there is none or when that
// person is not a player.
Person& findCardPlayer(const SaveGameDatabase& game, int32_t uniqueId);

// What the player window shows, as a card of plain text to paste into a forum post (UTF-8). The
// "Your best here" line, when there is one, follows the header.
QByteArray cardText(const PlayerInfo& info, const QString& yourBestHere = QString());

// The same as one JSON object (UTF-8): the header lines, the "Your best here" line as "yourBestHere"
// when there is one, the groups' rows, the two lines of the physical group, the overview lines and
// the contract boxes, every value the text the window shows.
QByteArray cardJson(const PlayerInfo& info, const QString& yourBestHere = QString());

}  // namespace varrow::cli
