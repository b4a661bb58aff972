#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <span>

namespace varrow {

class TFMDate;
class TFMPerson;
class TFMPlayerData;
class TFMPlayerScoutRating;

// The kind decides a column's cell text, its comparison and its alignment.
enum class TColumnKind : uint8_t { Text, Number, Amount, Date, Rating };

enum class TColumnAlignment : uint8_t { Left, Right };

// What a column reads for one listed player: the person, his player part and the game he is in.
struct TPlayerRow {
    const TFMPerson& Person;
    const TFMPlayerData* PlayerData;
    const TFMPlayerScoutRating* ScoutRating;
    const TFMDate& GameDate;
};

// How a column gets its value; the member that fits the column's kind is set, the others are null.
// Text columns read Text, Number and Amount columns Integer, Date columns Date, the Rating column
// Rating (its cell shows the rating text).
struct TColumnValue {
    QString (*Text)(const TPlayerRow&) = nullptr;
    int32_t (*Integer)(const TPlayerRow&) = nullptr;
    QDate (*Date)(const TPlayerRow&) = nullptr;
    double (*Rating)(const TPlayerRow&) = nullptr;
};

// One column of the result list as designed; the user's layout (order, visibility, width) is a
// TColumnLayout.
struct TResultColumn {
    const char* Title;
    int16_t Width;  // pixels
    bool Shown;     // visible by default
    TColumnAlignment Alignment;
    TColumnKind Kind;
    TColumnValue Value;
};

constexpr int32_t ResultColumnCount = 107;
constexpr int32_t NameColumn = 0;

// The 107 columns in index order.
std::span<const TResultColumn> ResultColumns();
// The column at an index, or nullptr outside 0 .. ResultColumnCount - 1.
const TResultColumn* ResultColumn(int32_t index);
// The index of the column with that title (letter case ignored), or -1.
int32_t FindResultColumn(const QString& title);

// Value operations shared by cell texts and comparisons. For a column of another kind (or an index
// outside the table) they give the empty text, 0 and the null date.
QString TextValue(const TPlayerRow& row, int32_t column);
int32_t IntegerValue(const TPlayerRow& row, int32_t column);
QDate DateValue(const TPlayerRow& row, int32_t column);

// An amount with the thousands separators of the user's locale, no decimals, no currency sign.
QString FormatAmount(int64_t amount);
QString YesNo(bool value);

}  // namespace varrow
