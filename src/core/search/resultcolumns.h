#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <span>

namespace varrow {

class EarlierSave;
class GameDate;
class Person;
class PlayerData;
class PlayerScoutRating;

// The kind decides a column's cell text, its comparison and its alignment. The change kinds show a
// change since an earlier save as a number, an amount or a rating.
enum class ColumnKind : uint8_t {
    Text,
    Number,
    Amount,
    Date,
    Rating,
    Percent,
    NumberChange,
    AmountChange,
    RatingChange
};

enum class ColumnAlignment : uint8_t { Left, Right };

// What a column reads for one listed player: the person, his player part and the game he is in.
struct PlayerRow {
    const Person& person;
    const PlayerData* m_playerData;
    const PlayerScoutRating* m_scoutRating;
    const GameDate& gameDate;
    // How alike he is to the player a similar-players search started from, in per cent; NoSimilarity
    // in a list filled any other way.
    double similarity;
    // The earlier save the changes are counted from; nullptr while none is open.
    const EarlierSave* earlier = nullptr;
};

// A player's change since the earlier save: unknown while none is open, "new" for a player who is new
// since then.
struct Change {
    enum class State : uint8_t { Unknown, New, Known };
    State state = State::Unknown;
    double amount = 0;
};

constexpr double NoSimilarity = -1;

// The row of a listed player (a person with a player view) in a game of that date, with his changes
// counted from an earlier save when one is given.
PlayerRow playerRow(const Person& player, const GameDate& gameDate, double similarity = NoSimilarity,
                    const EarlierSave* earlier = nullptr);

// How a column gets its value; the member that fits the column's kind is set, the others are null.
// Text columns read Text, Number and Amount columns Integer, Date columns Date, the Rating column
// Rating (its cell shows the rating text), Percent columns Rating (an empty cell when negative).
struct ColumnValue {
    QString (*text)(const PlayerRow&) = nullptr;
    // Where a text column's text is made afresh for each player (a list name), or shares a name that
    // many rows show (a nation's, a club's), it may also append it to a text: a walk over many rows
    // then builds each in the same buffer, and two cores writing rows do not both count shares of
    // the same names. nullptr otherwise.
    void (*appendText)(const PlayerRow&, QString&) = nullptr;
    int32_t (*integer)(const PlayerRow&) = nullptr;
    QDate (*date)(const PlayerRow&) = nullptr;
    double (*rating)(const PlayerRow&) = nullptr;
    Change (*change)(const PlayerRow&) = nullptr;
};

// One column of the result list as designed; the user's layout (order, visibility, width) is a
// ColumnLayout.
struct ResultColumn {
    const char* title;
    int16_t width;  // pixels
    bool shown;     // visible by default
    ColumnAlignment alignment;
    ColumnKind kind;
    ColumnValue value;
};

constexpr int32_t ResultColumnCount = 114;
constexpr int32_t NameColumn = 0;
constexpr int32_t SimilarityColumn = 107;

// The columns in index order: the 107 of the player, Similarity and the changes since an earlier save.
std::span<const ResultColumn> resultColumns();
// The column at an index, or nullptr outside 0 .. ResultColumnCount - 1.
const ResultColumn* resultColumn(int32_t index);
// The index of the column with that title (letter case ignored), or -1.
int32_t findResultColumn(const QString& title);

// Value operations shared by cell texts and comparisons. For a column of another kind (or an index
// outside the table) they give the empty text, 0 and the null date.
QString textValue(const PlayerRow& row, int32_t column);
int32_t integerValue(const PlayerRow& row, int32_t column);
QDate dateValue(const PlayerRow& row, int32_t column);

// An amount with the thousands separators of the user's locale, no decimals, no currency sign.
QString formatAmount(int64_t amount);
QString yesNo(bool value);
// "+3", "-1 250 000", "+2.50", "0"; "new" for a new player; empty without an earlier save.
QString formatChange(const Change& change, ColumnKind kind);
bool isChangeKind(ColumnKind kind);

}  // namespace varrow
