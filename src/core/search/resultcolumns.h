#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <span>

namespace varrow {

class GameDate;
class Person;
class PlayerData;
class PlayerScoutRating;

// The kind decides a column's cell text, its comparison and its alignment.
enum class ColumnKind : uint8_t { Text, Number, Amount, Date, Rating, Percent };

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
};

constexpr double NoSimilarity = -1;

// The row of a listed player (a person with a player view) in a game of that date.
PlayerRow playerRow(const Person& player, const GameDate& gameDate, double similarity = NoSimilarity);

// How a column gets its value; the member that fits the column's kind is set, the others are null.
// Text columns read Text, Number and Amount columns Integer, Date columns Date, the Rating column
// Rating (its cell shows the rating text), Percent columns Rating (an empty cell when negative).
struct ColumnValue {
    QString (*text)(const PlayerRow&) = nullptr;
    int32_t (*integer)(const PlayerRow&) = nullptr;
    QDate (*date)(const PlayerRow&) = nullptr;
    double (*rating)(const PlayerRow&) = nullptr;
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

constexpr int32_t ResultColumnCount = 108;
constexpr int32_t NameColumn = 0;
constexpr int32_t SimilarityColumn = 107;

// The columns in index order.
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

}  // namespace varrow
