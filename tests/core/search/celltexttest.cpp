/*
 * Checks what the result columns give for a player, as display text and as integers. The fixture
 * tests fill the search with sources.fillAllPlayers() first, since rows exist only after that,
 * then look a column up by title and read its text through search.cellText. The ResultColumns
 * tests go without a search: they build a Player by hand, wrap it in a PlayerRow and read numbers
 * with integerValue, or look at the column table and the amount format directly.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "core/model/persondata.h"
#include "core/model/playingdata.h"
#include "core/search/resultcolumns.h"
#include "searchworld.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// One expected cell: the column's title, read as Latin-1, and the exact text it shows, read as
// UTF-8.
struct Cell {
    const char* column;
    const char* text;
};

class CellTextTest : public SearchWorldTest {
protected:
    // The asserts leave only this helper, not the test that called it: a person or title that is
    // not found ends this list of cells, and the test goes on with its next call.
    void expectCells(int32_t person, std::initializer_list<Cell> cells) {
        const int32_t row = rowOf(person);
        // Must come before any cell is read: cellText gives an empty text for row -1, so a missing
        // person would pass wherever "" is expected.
        ASSERT_GE(row, 0);
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.column);
            const int32_t column = findResultColumn(QString::fromLatin1(cell.column));
            ASSERT_GE(column, 0);
            EXPECT_EQ(search.cellText(row, column), QString::fromUtf8(cell.text));
        }
    }
};

}  // namespace

TEST_F(CellTextTest, EveryColumnOfAContractedPlayer) {
    sources.fillAllPlayers();
    // Amounts are grouped ("12,500") while reputations are plain digits ("5000"), and dates put
    // the day first. Negative values keep their sign, as in Happiness Level and Home Rep.
    expectCells(Tomas, {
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

TEST_F(CellTextTest, FallbacksOfFreeAgentsLoanPlayersAndReserves) {
    sources.fillAllPlayers();
    // Without a contract, texts are empty, numbers read "0" and the contract's end reads
    // 01.01.1900 instead of an empty text. The space after "GK" is part of the expected text.
    expectCells(Al, {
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
    // A loan supplies the contract type and squad status, but wage, end date and fee read as they
    // do for a player with no contract.
    expectCells(John, {
                          {"Club", "Dunmore"},
                          {"Based", "Pelavia"},
                          {"Contract Type", "Loan Contract"},
                          {"Squad Status", "Backup"},
                          {"Wage", "0"},
                          {"Contract End", "01.01.1900"},
                          {"Transfer Status", ""},
                          {"Minimum Fee", "0"},
                      });
    // The squad can differ from the club's main one, with a reputation of its own: 1200 here
    // against 5000 for Castor Vale.
    expectCells(Pia, {{"Squad", "Castor Vale Reserves"}, {"Squad Rep", "1200"}, {"Position", "M C"}});
    // A name of one part has no comma, and two nations are joined by a slash.
    expectCells(Bebeto, {{"Name", "Bebeto"}, {"Nation", "Norlund / Pelavia"}});
}

TEST_F(CellTextTest, ScoutRatingShowsTheRatingTextWithTwoDecimals) {
    sources.fillAllPlayers();
    const int32_t column = findResultColumn(QStringLiteral("Scout Rating"));
    // Anchored at both ends, so "57.25 % (DM)" matches but "57.2 % (DM)" does not. An unknown
    // title needs no check of its own: column -1 gives empty text, which the pattern rejects.
    const QRegularExpression pattern(QStringLiteral("^\\d+\\.\\d\\d % \\((GK|D|DM|M|AM|W|A|\\?)\\)$"));
    for (int32_t row = 0; row < search.count(); ++row) {
        const QString text = search.cellText(row, column);
        EXPECT_TRUE(pattern.match(text).hasMatch()) << text.toStdString();
        auto* player = search.rowPlayer(row)->asPlayer();
        // The pattern settles only the form; this ties the text to the player of the same row.
        EXPECT_EQ(text, player->scoutRating()->ratingText());
    }
}

TEST_F(CellTextTest, OutsideTheTableOrTheListIsEmpty) {
    sources.fillAllPlayers();
    // -1 is also what findResultColumn returns for an unknown title. QString's comparison treats
    // null and empty as equal, so these checks accept either.
    EXPECT_EQ(search.cellText(0, -1), QString());
    EXPECT_EQ(search.cellText(0, ResultColumnCount), QString());
    EXPECT_EQ(search.cellText(search.count(), 0), QString());
    EXPECT_EQ(search.cellText(-1, 0), QString());
}

// Attribute columns read one byte each: give every byte its own value and check each column shows
// the byte the model names after it.
TEST(ResultColumns, AttributeColumnsReadTheirBytes) {
    PlayingData playing;
    // Counting from 1 keeps every byte different from the 0 that missing data reads as. The values
    // fit int8_t for up to 127 bytes.
    for (int i = 0; i < PlayingValueCount; ++i) playing.values[i] = static_cast<int8_t>(i + 1);
    // Read as unsigned, this byte would come out as 253.
    playing.values[attributeByte(Attribute::Acceleration)] = -3;  // shown signed
    PersonData personData;
    // Starting at 101 keeps these apart from the low playing values, so a column reading the wrong
    // block shows up. The highest value that fits is 127, which allows 27 attributes.
    for (int i = 0; i < PersonAttributeCount; ++i) personData.values[i] = static_cast<int8_t>(101 + i);
    Player player;
    // The player only points at these blocks, which are declared before it and so outlive it.
    player.m_playerData.playingData = &playing;
    player.personData = &personData;

    const GameDate gameDate;
    const PlayerRow row{player, player.playerData(), player.scoutRating(), gameDate, NoSimilarity};
    int32_t attributeColumns = 0;
    for (const AttributeInfo& info : attributes) {
        SCOPED_TRACE(info.name);
        const int32_t column = findResultColumn(QString::fromLatin1(info.name));
        // Rules out both a title that is not found (-1) and one that matches a column before the
        // attributes.
        ASSERT_GE(column, 45);
        EXPECT_EQ(integerValue(row, column), playing.values[attributeByte(info.attribute)]);
        ++attributeColumns;
    }
    for (const PersonAttributeInfo& info : PersonAttributes) {
        SCOPED_TRACE(info.name);
        const int32_t column = findResultColumn(QString::fromLatin1(info.name));
        ASSERT_GE(column, 45);
        EXPECT_EQ(integerValue(row, column), personData.attribute(info.attribute));
        ++attributeColumns;
    }
    // The attribute columns run from 45 up to the Similarity column; the change columns follow it.
    EXPECT_EQ(attributeColumns, SimilarityColumn - 45);
    // Lookups by title would not notice attribute columns changing places; this fixed position
    // can.
    EXPECT_EQ(findResultColumn(QStringLiteral("Concentration")), 106);

    // Single ratings and group maxima.
    const struct {
        const char* column;
        // Values rise with the byte's index, so a group shows the value of its last byte: 19 comes
        // from byte 18. Wing Back and Right Side both give 25, so byte 24 counts for both.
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
        EXPECT_EQ(integerValue(row, findResultColumn(QString::fromLatin1(r.column))), r.expected);
    }

    // Without playing or person data every byte reads 0.
    Player bare;
    bare.m_playerData.playingData = nullptr;
    const PlayerRow bareRow{bare, bare.playerData(), bare.scoutRating(), gameDate, NoSimilarity};
    // Runs to the end of the table, so the Similarity column, given NoSimilarity, and the change
    // columns must read 0 too.
    for (int32_t column = 33; column < ResultColumnCount; ++column)
        EXPECT_EQ(integerValue(bareRow, column), 0);
}

TEST(ResultColumns, TableShape) {
    const auto columns = resultColumns();
    ASSERT_EQ(columns.size(), static_cast<size_t>(ResultColumnCount));
    QSet<QString> titles;
    for (int32_t i = 0; i < ResultColumnCount; ++i) {
        // Lowered because lookup ignores case: two titles differing only in case would collapse
        // into one entry and make the set too small.
        titles.insert(QString::fromLatin1(columns[i].title).toLower());
        EXPECT_EQ(columns[i].shown, i < 10) << columns[i].title;
    }
    EXPECT_EQ(titles.size(), ResultColumnCount);  // titles name columns on the command line
    EXPECT_EQ(findResultColumn(QStringLiteral("contract END")), 21);
    // Only a whole title matches, although "Contract Type" and "Contract End" both begin with this
    // word.
    EXPECT_EQ(findResultColumn(QStringLiteral("Contract")), -1);
    EXPECT_EQ(resultColumn(ResultColumnCount), nullptr);
}

TEST(ResultColumns, AmountsFollowTheLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatAmount(1250000), "1,250,000");
    EXPECT_EQ(formatAmount(-1250000), "-1,250,000");
    EXPECT_EQ(formatAmount(999), "999");
    EXPECT_EQ(formatAmount(0), "0");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatAmount(1250000), "1.250.000");
    // The default locale belongs to the whole process, so later tests would otherwise format
    // amounts the German way. The checks above are EXPECTs, so this line is reached even when one
    // fails.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
