#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/playerinfotext.h"

namespace varrow {

class Person;
class GameDate;
struct PlayerSnapshot;

// The groups of rows the player window shows, in the order they are listed everywhere (the window
// places them on its pages; the card and the comparison walk them in this order).
enum class InfoGroupId {
    Technical,
    Mental,
    Physical,
    Goalkeeping,
    HiddenAttributes,
    Positions,
    OldPositions,
    NewPositions,
    Ability,
    Reputation,
    ScoutRating,
    PersonData,
};
constexpr int InfoGroupCount = 12;

// What a row's value is, for how it is drawn and compared.
enum class InfoValueKind {
    Rating,   // attribute, position rating or personal attribute, 1 to 20
    Ability,  // current or potential ability
    Reputation,
    ScoutRating,  // a percentage
    Text,         // preferred foot
};

struct InfoRow {
    QString caption;  // empty for a gap of one row
    QString value;    // empty when the record behind it is missing
    InfoValueKind kind = InfoValueKind::Rating;
    double number = 0;      // the value as a number, for bars, colours and comparisons
    bool reversed = false;  // a high value is bad (core/model/reversedattributes.h)
    // The change since an earlier save, for the attributes, abilities and reputations of a player
    // that save knew.
    std::optional<int32_t> change{};

    bool isGap() const { return caption.isEmpty(); }
    bool hasNumber() const { return kind != InfoValueKind::Text && !value.isEmpty(); }
};

struct InfoGroup {
    QString title;
    std::vector<InfoRow> rows;
};

struct ContractInfo {
    QString employer;
    std::vector<InfoLine> lines;
};

// Everything the player window shows for one player, as texts. Built afresh for every player; the
// window, the command line's card and the comparison of players only place these texts.
struct PlayerInfo {
    QString caption;
    QString nameClub;
    QString positionAge;
    // The Goalkeeping group takes the Technical group's place on the first page.
    bool goalkeeperLayout = false;
    std::array<InfoGroup, InfoGroupCount> groups;
    QString loanLine;
    QString protectionLine;
    std::vector<InfoLine> overview;
    std::vector<ContractInfo> contracts;

    // Facts the comparison shows besides the groups.
    QString displayName;
    QString teamName;
    QString positionText;
    QString nationality;
    int32_t age = 0;
    int64_t value = 0;
    int64_t wage = 0;
    bool hasClubContract = false;

    // "since 14.08.2005" when the changes since an earlier save are shown; newSince for a player
    // that save did not know.
    QString changesSince;
    bool newSince = false;

    const InfoGroup& group(InfoGroupId id) const { return groups[static_cast<size_t>(id)]; }
};

// The earlier save the changes are counted from: what names them, and the player as it knew him
// (nullptr for a player who is new since).
struct ChangesSince {
    QString since;
    const PlayerSnapshot* player = nullptr;
};

// "+2", "-1", "0".
QString formatChangeNumber(int32_t change);

// Reads every value of the person (a player; other people give empty values) against the game date.
// With changes, the rows carry their change since that save.
PlayerInfo makePlayerInfo(Person& person, const GameDate& gameDate, const ChangesSince* changes = nullptr);

}  // namespace varrow
