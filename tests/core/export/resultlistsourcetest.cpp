#include <gtest/gtest.h>

#include <QBuffer>

#include "core/search/searchworld.h"
#include "core/export/csvexport.h"
#include "core/export/txtexport.h"
#include "core/model/club.h"
#include "core/search/columnlayout.h"
#include "core/export/resultlistsource.h"

using namespace varrow;
using namespace varrow::test;

namespace {

std::string csv(const ExportSource& source) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvExport(&source).exportTo(buffer);
    return buffer.data().toStdString();
}

}  // namespace

TEST(ColumnLayout, VisibleColumnsInDisplayOrder) {
    EXPECT_EQ(ColumnLayout().visibleColumns(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ColumnLayout::allColumns().visibleColumns().size(), static_cast<size_t>(ResultColumnCount));

    const ColumnLayout chosen = ColumnLayout::showing({6, 0, 21, 0, -1, 107});
    EXPECT_EQ(chosen.visibleColumns(), (std::vector<int32_t>{6, 0, 21}));
    EXPECT_EQ(chosen.setting(0).position, 1);
    EXPECT_FALSE(chosen.setting(1).visible);
    EXPECT_EQ(chosen.setting(1).position, 3);  // hidden columns follow in index order
    EXPECT_EQ(chosen.setting(21).width, 80);

    // The Name column dragged to the third place, Age shown; a tie (a hand-edited setting) goes to
    // the lower index.
    ColumnLayout dragged;
    dragged.setting(0).position = 2;
    dragged.setting(1).position = 0;
    dragged.setting(2).position = 1;
    dragged.setting(5).visible = false;
    dragged.setting(9).position = 3;
    EXPECT_EQ(dragged.visibleColumns(), (std::vector<int32_t>{1, 2, 0, 3, 9, 4, 6, 7, 8}));
}

class ResultListSourceTest : public SearchWorldTest {};

TEST_F(ResultListSourceTest, ExportsTheListAsShown) {
    search.fillFromClub(db.clubs->get(0));
    // By ability, ties in Name order: Tomas, then Pia and Anna twice, then Bebeto.
    search.clickHeader(findResultColumn(QStringLiteral("Ability")));
    const ColumnLayout layout = ColumnLayout::showing({6, 0, 7, 22});
    const ResultListSource source(search, layout);

    ASSERT_EQ(source.rowCount(), 5);
    const std::vector<ExportColumn> columns = source.visibleColumns();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].index, 6);
    EXPECT_EQ(columns[0].caption, "Age");
    EXPECT_EQ(columns[3].caption, "Leaving On Bosman");

    EXPECT_EQ(csv(source),
              "\"Age\",\"Name\",\"Value\",\"Leaving On Bosman\"\r\n"
              "\"25\",\"Varek, Tomas\",\"1,250,000\",\"Yes\"\r\n"
              "\"25\",\"\xC3\x93lafsson, Pia\",\"250,000\",\"No\"\r\n"
              "\"25\",\"smith, Anna\",\"250,000\",\"No\"\r\n"
              "\"25\",\"smith, Anna\",\"250,000\",\"No\"\r\n"
              "\"25\",\"Bebeto\",\"250,000\",\"No\"\r\n");

    // The plain-text format pads by characters: Ó is one place though two bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TxtExport(&source).exportTo(buffer);
    const QList<QByteArray> lines = buffer.data().split('\n');
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "Age | Name          | Value     | Leaving On Bosman\r");
    EXPECT_EQ(QString::fromUtf8(lines[3]),
              QString::fromUtf8("25  | Ólafsson, Pia | 250,000   | No               \r"));
}
