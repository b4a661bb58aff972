/*
 * Checks what the result table shows for a player, as display text and as plain integers. The
 * fixture tests fill the search from a prepared world, find a person's row and a column's index by
 * title, and compare the cell text. The other tests need no search: they build a player by hand
 * with distinct byte values, or inspect the column table and the number format directly. Columns
 * are addressed by title nearly everywhere, so title lookup underlies most of the checks.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "SearchWorld.h"
#include "model/FMPersonData.h"
#include "model/FMPlayingData.h"
#include "search/ResultColumns.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// The title is read as Latin-1 and the expected text as UTF-8.
struct Cell {
    const char* column;
    const char* text;
};

class CellTextTest : public SearchWorldTest {
protected:
    // A fatal assertion returns only from this helper: the remaining cells of this person are
    // skipped, but the calling test goes on with its next person.
    void ExpectCells(int32_t person, std::initializer_list<Cell> cells) {
        const int32_t row = RowOf(person);
        ASSERT_GE(row, 0);
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.column);
            const int32_t column = FindResultColumn(QString::fromLatin1(cell.column));
            // Has to be checked before the cell is read. An index outside the table gives empty
            // text, so a misspelt title would otherwise pass wherever "" is expected.
            ASSERT_GE(column, 0);
            EXPECT_EQ(search.GetCellText(row, column), QString::fromUtf8(cell.text));
        }
    }
};

}  // namespace

// Amounts such as Value are grouped (1,250,000) while Squad Rep is plain (5000). Happiness Level
// -56 and Home Rep -5 show that these fields keep their sign.
TEST_F(CellTextTest, EveryColumnOfAContractedPlayer) {
    search.FillAllPlayers();
    ExpectCells(Tomas, {
                           {"Name", "Varek, Tomas"},
                           {"Nation", "Norlund"},
                           {"Club", "Castor Vale"},
                           {"Position", "D R"},
                           {"Ability", "150"},
                           {"Pot Ability", "170"},
                           {"Age", "25"},
                           {"Value", "1,250,000"},
                           {"Sale Value", "2,000,000"},
                           {"Date Of Birth", "10.04.1980"},
                           {"EU Member", "Yes"},
                           {"Caps", "12"},
                           {"Int Goals", "3"},
                           {"Based", "Norlund"},
                           {"Division", "Premier Division"},
                           {"Squad", "Castor Vale"},
                           {"Squad Rep", "5000"},
                           {"Contract Type", "Full Time"},
                           {"Wage", "12,500"},
                           {"Joined Club", "20.07.2003"},
                           {"Contract End", "30.05.2008"},
                           {"Leaving On Bosman", "Yes"},
                           {"Minimum Fee", "500"},
                           {"Relegation Fee", "400"},
                           {"Non Promotion Fee", "0"},
                           {"Squad Status", "Key Player"},
                           {"Perceived Squad Status", "Rotation"},
                           {"Transfer Status", "Transfer Listed By Club"},
                           {"Happiness Level", "-56"},
                           {"Home Rep", "-5"},
                           {"Current Rep", "900"},
                           {"World Rep", "500"},
                           {"Goalkeeper", "1"},
                           {"Sweeper", "1"},
                           {"Defender", "16"},
                           {"Defensive Midfielder", "1"},
                           {"Right Side", "16"},
                           {"Left Side", "1"},
                           {"Central", "1"},
                       });
}

// Shows what each column falls back to when its data is absent: text becomes empty, numbers become
// 0, flags become No and Contract End becomes 01.01.1900.
TEST_F(CellTextTest, FallbacksOfFreeAgentsLoanPlayersAndReserves) {
    search.FillAllPlayers();
    // Position is the role, a space and then the sides, so a goalkeeper without a side keeps the
    // trailing space in "GK ".
    ExpectCells(Al, {
                        {"Club", ""},
                        {"Division", ""},
                        {"Squad", ""},
                        {"Squad Rep", "0"},
                        {"Based", "Pelavia"},
                        {"EU Member", "No"},
                        {"Position", "GK "},
                        {"Date Of Birth", "02.01.1900"},
                        {"Joined Club", "01.01.2004"},
                        {"Contract End", "01.01.1900"},
                        {"Contract Type", ""},
                        {"Wage", "0"},
                        {"Leaving On Bosman", "No"},
                        {"Squad Status", ""},
                        {"Transfer Status", ""},
                        {"Happiness Level", "0"},
                    });
    // The loan contract supplies the type and the squad status, but wage, end date and fee still
    // show their empty values.
    ExpectCells(John, {
                          {"Club", "Dunmore"},
                          {"Based", "Pelavia"},
                          {"Contract Type", "Loan Contract"},
                          {"Squad Status", "Backup"},
                          {"Wage", "0"},
                          {"Contract End", "01.01.1900"},
                          {"Transfer Status", ""},
                          {"Minimum Fee", "0"},
                      });
    ExpectCells(Pia, {{"Squad", "Castor Vale Reserves"}, {"Squad Rep", "1200"}, {"Position", "M C"}});
    // With a single name there is no comma, and a second nation is joined with " / ".
    ExpectCells(Bebeto, {{"Name", "Bebeto"}, {"Nation", "Norlund / Pelavia"}});
}

TEST_F(CellTextTest, ScoutRatingShowsTheRatingTextWithTwoDecimals) {
    search.FillAllPlayers();
    const int32_t column = FindResultColumn(QStringLiteral("Scout Rating"));
    // Accepts texts shaped like "72.50 % (DM)": two decimals, then one role code or "?" in
    // brackets. The comparison below adds that the cell equals the player's own rating text, so
    // the column may not reformat it.
    const QRegularExpression pattern(QStringLiteral("^\\d+\\.\\d\\d % \\((GK|D|DM|M|AM|W|A|\\?)\\)$"));
    for (int32_t row = 0; row < search.Count(); ++row) {
        const QString text = search.GetCellText(row, column);
        EXPECT_TRUE(pattern.match(text).hasMatch()) << text.toStdString();
        auto* player = search.RowPlayer(row)->AsPlayer();
        EXPECT_EQ(text, player->GetScoutRating()->RatingText());
    }
}

// Valid indexes run from 0 to the count minus 1, so the count itself is the first one outside.
// Both directions are tried for row and column, and each gives empty text instead of an error.
TEST_F(CellTextTest, OutsideTheTableOrTheListIsEmpty) {
    search.FillAllPlayers();
    EXPECT_EQ(search.GetCellText(0, -1), QString());
    EXPECT_EQ(search.GetCellText(0, ResultColumnCount), QString());
    EXPECT_EQ(search.GetCellText(search.Count(), 0), QString());
    EXPECT_EQ(search.GetCellText(-1, 0), QString());
}

// Attribute columns read one byte each: give every byte its own value and check each column shows
// the byte the model names after it.
TEST(ResultColumns, AttributeColumnsReadTheirBytes) {
    TFMPlayingData playing;
    for (int i = 0; i < PlayingValueCount; ++i) playing.Values[i] = static_cast<int8_t>(i + 1);
    playing.Values[AttributeByte(TFMAttribute::Acceleration)] = -3;  // shown signed
    TFMPersonData personData;
    // Starting at 101 keeps the person bytes apart from the low playing values, so a column that
    // reads the wrong table shows up.
    for (int i = 0; i < PersonAttributeCount; ++i) personData.Values[i] = static_cast<int8_t>(101 + i);
    TFMPlayer player;
    // The player merely points at these two locals. They are declared before it and so outlive it.
    player.PlayerData->PlayingData = &playing;
    player.PersonData = &personData;

    const TFMDate gameDate;
    // The row carries all that a column needs, so values can be computed without a loaded
    // database.
    const TPlayerRow row{player, player.GetPlayerData(), player.GetScoutRating(), gameDate};
    int32_t attributeColumns = 0;
    for (const TFMAttributeInfo& info : Attributes) {
        SCOPED_TRACE(info.Name);
        const int32_t column = FindResultColumn(QString::fromLatin1(info.Name));
        // Attribute columns start at index 45. A lower index would mean that an attribute's name
        // matched one of the general or rating columns.
        ASSERT_GE(column, 45);
        EXPECT_EQ(IntegerValue(row, column), playing.Values[AttributeByte(info.Attribute)]);
        ++attributeColumns;
    }
    for (const TFMPersonAttributeInfo& info : PersonAttributes) {
        SCOPED_TRACE(info.Name);
        const int32_t column = FindResultColumn(QString::fromLatin1(info.Name));
        ASSERT_GE(column, 45);
        EXPECT_EQ(IntegerValue(row, column), personData.Attribute(info.Attribute));
        ++attributeColumns;
    }
    // With unique titles, this count shows that every column from 45 on belongs to one of the two
    // attribute lists and none is left over.
    EXPECT_EQ(attributeColumns, ResultColumnCount - 45);

    // Single ratings and group maxima.
    const struct {
        const char* column;
        int expected;
    } ratings[] = {
        {"Goalkeeper", 1},  {"Sweeper", 2},
        {"Defender", 15},   {"Defensive Midfielder", 16},
        {"Midfielder", 19}, {"Attacking Midfielder", 22},
        {"Attacker", 23},   {"Wing Back", 25},
        {"Free Role", 9},   {"Right Side", 25},
        {"Left Side", 24},  {"Central", 23},
    };
    for (const auto& r : ratings) {
        SCOPED_TRACE(r.column);
        EXPECT_EQ(IntegerValue(row, FindResultColumn(QString::fromLatin1(r.column))), r.expected);
    }

    // Without playing or person data every byte reads 0.
    TFMPlayer bare;
    bare.PlayerData->PlayingData = nullptr;
    const TPlayerRow bareRow{bare, bare.GetPlayerData(), bare.GetScoutRating(), gameDate};
    // Column 33 is the first rating; the twelve ratings run up to the attributes at 45. Earlier
    // columns do not rest on these bytes and are left out.
    for (int32_t column = 33; column < ResultColumnCount; ++column)
        EXPECT_EQ(IntegerValue(bareRow, column), 0);
}

TEST(ResultColumns, TableShape) {
    const auto columns = ResultColumns();
    // Fatal, because the loop below indexes by ResultColumnCount and would run past a shorter
    // table.
    ASSERT_EQ(columns.size(), static_cast<size_t>(ResultColumnCount));
    QSet<QString> titles;
    for (int32_t i = 0; i < ResultColumnCount; ++i) {
        // Lookup ignores case, so two titles that differ only in case would clash. Lowercasing
        // them makes such a pair collapse in the set and lowers its size.
        titles.insert(QString::fromLatin1(columns[i].Title).toLower());
        EXPECT_EQ(columns[i].Shown, i < 10) << columns[i].Title;
    }
    EXPECT_EQ(titles.size(), ResultColumnCount);  // titles name columns on the command line
    EXPECT_EQ(FindResultColumn(QStringLiteral("contract END")), 21);
    // A title has to match in full: the start of "Contract End" finds nothing.
    EXPECT_EQ(FindResultColumn(QStringLiteral("Contract")), -1);
    EXPECT_EQ(ResultColumn(ResultColumnCount), nullptr);
}

// FormatAmount follows the default locale at the time of the call, and that default is shared by
// the whole process. The last line therefore sets US English again, or later tests would see
// German separators. A failed EXPECT does not return early, so that line is still reached.
TEST(ResultColumns, AmountsFollowTheLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatAmount(1250000), "1,250,000");
    EXPECT_EQ(FormatAmount(-1250000), "-1,250,000");
    EXPECT_EQ(FormatAmount(999), "999");
    EXPECT_EQ(FormatAmount(0), "0");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatAmount(1250000), "1.250.000");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
