#include <gtest/gtest.h>

#include <QBuffer>

#include "core/export/cellformatter.h"
#include "core/export/csvexport.h"
#include "core/export/resultlistsource.h"
#include "core/export/txtexport.h"
#include "core/model/club.h"
#include "core/search/columnlayout.h"
#include "core/search/searchworld.h"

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

    const ColumnLayout chosen = ColumnLayout::showing({6, 0, 21, 0, -1, ResultColumnCount});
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
    sources.fillFromClub(db.clubs->get(0));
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

namespace {

// The same list seen only through its cell texts, as an export saw it before cells came as values.
class TextsOnly : public ExportSource {
public:
    explicit TextsOnly(const ExportSource& source) : m_source(source) {}
    std::vector<ExportColumn> visibleColumns() const override { return m_source.visibleColumns(); }
    int32_t rowCount() const override { return m_source.rowCount(); }
    QString cellText(int32_t row, int32_t column) const override { return m_source.cellText(row, column); }

private:
    const ExportSource& m_source;
};

template <class Exporter>
QByteArray exported(const ExportSource& source) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Exporter(&source).exportTo(buffer);
    return buffer.data();
}

}  // namespace

// Numbers, amounts, dates and ratings are written from their values, digit by digit; every cell of
// every column must still read exactly as the list shows it, under locales with other separators
// (German dots, French narrow spaces, none at all in C) and under Indian grouping, which only the
// locale itself writes.
TEST_F(ResultListSourceTest, CellValuesWriteAsTheListShowsThem) {
    sources.fillAllPlayers();
    const ColumnLayout layout = ColumnLayout::allColumns();
    const ResultListSource source(search, layout);
    ASSERT_GT(source.rowCount(), 0);

    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                               QLocale(QLocale::French, QLocale::France), QLocale::c(),
                               QLocale(QLocale::Hindi, QLocale::India)};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const CellFormatter formatter;
        ExportCell cell;
        CellFormatter::Formatted formatted;
        for (int32_t row = 0; row < source.rowCount(); ++row)
            for (int32_t column = 0; column < ResultColumnCount; ++column) {
                const QString text = source.cellText(row, column);
                source.cellValue(row, column, cell);
                if (cell.kind == ExportCellKind::Text) {
                    EXPECT_EQ(cell.text, text) << column;
                    continue;
                }
                formatter.format(cell, formatted);
                EXPECT_EQ(QString::fromUtf8(formatted.view()), text) << row << " " << column;
                EXPECT_EQ(formatted.characters, characterCount(text));
            }
        // And whole exports, byte for byte.
        const TextsOnly texts(source);
        EXPECT_EQ(exported<CsvExport>(source), exported<CsvExport>(texts));
        EXPECT_EQ(exported<TxtExport>(source), exported<TxtExport>(texts));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A value no player of the small world has: the extremes of an amount, a negative number, a date
// before the year 1000, a rating of a hundred.
TEST(CellFormatter, WritesExtremesAsTheLocaleDoes) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const CellFormatter formatter;
    struct Case {
        ExportCellKind kind;
        int64_t number;
        QDate date;
        double rating;
        const char* ratingTag;
        const char* expected;
    };
    const Case cases[] = {
        {ExportCellKind::Amount, -2147483648LL, QDate(), 0, nullptr, "-2,147,483,648"},
        {ExportCellKind::Amount, 999, QDate(), 0, nullptr, "999"},
        {ExportCellKind::Amount, 1000, QDate(), 0, nullptr, "1,000"},
        {ExportCellKind::Number, -17, QDate(), 0, nullptr, "-17"},
        {ExportCellKind::Date, 0, QDate(987, 3, 4), 0, nullptr, "04.03.0987"},
        {ExportCellKind::Date, 0, QDate(), 0, nullptr, ""},
        {ExportCellKind::Rating, 0, QDate(), 100, "GK", "100.00 % (GK)"},
        {ExportCellKind::Rating, 0, QDate(), 12.345, nullptr, ""},
    };
    CellFormatter::Formatted formatted;
    for (const Case& c : cases) {
        ExportCell cell;
        cell.kind = c.kind;
        cell.number = c.number;
        cell.date = c.date;
        cell.rating = c.rating;
        cell.ratingTag = c.ratingTag;
        formatter.format(cell, formatted);
        EXPECT_EQ(std::string(formatted.view().data(), static_cast<size_t>(formatted.size)), c.expected);
    }
}

TEST(CellFormatter, AmountsReadAsTheLocaleWritesThem) {
    // Separators of one byte, of several UTF-8 bytes and none; the character count pads TXT columns.
    const QLocale::Language languages[] = {QLocale::English, QLocale::German, QLocale::French,
                                           QLocale::Swedish, QLocale::C};
    const int64_t amounts[] = {0,      5,      -5,      12,        123,        1234,
                               -12345, 123456, 1234567, -98765432, 2147483647, -2147483648LL};
    const QLocale before;
    for (QLocale::Language language : languages) {
        QLocale::setDefault(QLocale(language));
        const CellFormatter formatter;
        CellFormatter::Formatted formatted;
        for (int64_t amount : amounts) {
            ExportCell cell;
            cell.kind = ExportCellKind::Amount;
            cell.number = amount;
            formatter.format(cell, formatted);
            const QString expected = QLocale().toString(static_cast<qlonglong>(amount));
            EXPECT_EQ(QString::fromUtf8(formatted.view()), expected)
                << QLocale::languageToString(language).toStdString();
            EXPECT_EQ(formatted.characters, expected.size());
        }
    }
    QLocale::setDefault(before);
}
