/*
 * Checks which columns a layout shows and in what order, and that an export reproduces the list as
 * it stands on screen. The second test fills the search from a club, sorts it by a header click,
 * and joins it to a layout in one source. Both the CSV and the plain-text exporter then read that
 * source, so rows come from the search and columns from the layout.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "SearchWorld.h"
#include "export/CSVExport.h"
#include "export/TXTExport.h"
#include "model/FMClub.h"
#include "search/ColumnLayout.h"
#include "search/ResultListSource.h"

using namespace varrow;
using namespace varrow::test;

namespace {

// Exports into memory, so the tests compare exact bytes, including line ends and UTF-8 sequences.
std::string Csv(const IExportSource& source) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TCSVExport(&source).Export(buffer);
    return buffer.data().toStdString();
}

}  // namespace

TEST(ColumnLayout, VisibleColumnsInDisplayOrder) {
    EXPECT_EQ(TColumnLayout().VisibleColumns(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(TColumnLayout::AllColumns().VisibleColumns().size(), static_cast<size_t>(ResultColumnCount));

    // The second 0, the -1 and the 107 are dropped, which leaves 6, 0, 21 at positions 0, 1, 2.
    // Column 1 is the first hidden one and so gets position 3.
    const TColumnLayout chosen = TColumnLayout::Showing({6, 0, 21, 0, -1, 107});
    EXPECT_EQ(chosen.VisibleColumns(), (std::vector<int32_t>{6, 0, 21}));
    EXPECT_EQ(chosen.Setting(0).Position, 1);
    EXPECT_FALSE(chosen.Setting(1).Visible);
    EXPECT_EQ(chosen.Setting(1).Position, 3);  // hidden columns follow in index order
    EXPECT_EQ(chosen.Setting(21).Width, 80);

    // The Name column dragged to the third place, Age shown; a tie (a hand-edited setting) goes to
    // the lower index.
    TColumnLayout dragged;
    dragged.Setting(0).Position = 2;
    dragged.Setting(1).Position = 0;
    dragged.Setting(2).Position = 1;
    dragged.Setting(5).Visible = false;
    // Columns 3 and 9 now share position 3, so 3 is listed first, then 9, then 4 from position 4.
    dragged.Setting(9).Position = 3;
    EXPECT_EQ(dragged.VisibleColumns(), (std::vector<int32_t>{1, 2, 0, 3, 9, 4, 6, 7, 8}));
}

class ResultListSourceTest : public SearchWorldTest {};

TEST_F(ResultListSourceTest, ExportsTheListAsShown) {
    search.FillFromClub(db.Clubs->Get(0));
    // By ability, ties in Name order: Tomas, then Pia and Anna twice, then Bebeto.
    search.ClickHeader(FindResultColumn(QStringLiteral("Ability")));
    const TColumnLayout layout = TColumnLayout::Showing({6, 0, 7, 22});
    const TResultListSource source(search, layout);

    ASSERT_EQ(source.RowCount(), 5);
    const std::vector<TExportColumn> columns = source.VisibleColumns();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].Index, 6);
    EXPECT_EQ(columns[0].Caption, "Age");
    EXPECT_EQ(columns[3].Caption, "Leaving On Bosman");

    EXPECT_EQ(Csv(source),
              "\"Age\",\"Name\",\"Value\",\"Leaving On Bosman\"\r\n"
              "\"25\",\"Varek, Tomas\",\"1,250,000\",\"Yes\"\r\n"
              "\"25\",\"\xC3\x93lafsson, Pia\",\"250,000\",\"No\"\r\n"
              "\"25\",\"smith, Anna\",\"250,000\",\"No\"\r\n"
              "\"25\",\"smith, Anna\",\"250,000\",\"No\"\r\n"
              "\"25\",\"Bebeto\",\"250,000\",\"No\"\r\n");

    // The plain-text format pads by characters: Ó is one place though two bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TTXTExport(&source).Export(buffer);
    // Splitting at the line feed leaves the carriage return on each line. Pia is the second player
    // but stands at index 3, because one line separates the header from the rows.
    const QList<QByteArray> lines = buffer.data().split('\n');
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "Age | Name          | Value     | Leaving On Bosman\r");
    EXPECT_EQ(QString::fromUtf8(lines[3]),
              QString::fromUtf8("25  | Ólafsson, Pia | 250,000   | No               \r"));
}
