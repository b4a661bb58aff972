/*
 * Checks the CSV, TXT and HTML exporters and the tab-separated clipboard text against exact
 * expected output from an in-memory list. The list supplies columns, row count and cells through
 * the export source interface, and exportBytes gathers an exporter's output in a buffer. Larger
 * lists test the export in blocks by two threads, where order, column widths and errors must come
 * out as if the rows were written one by one. Further tests cover text taken from the game, the
 * choice of exporter by extension, and what stays on disk after a failure.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "core/export/csvexport.h"
#include "core/export/exporterfactory.h"
#include "core/export/htmlexport.h"
#include "core/export/tabseparatedtext.h"
#include "core/export/txtexport.h"

using namespace varrow;

namespace {

// A result list of a few columns; Visible lists column indexes in display order.
class FakeList : public ExportSource {
public:
    std::vector<QString> captions;
    std::vector<int32_t> visible;
    std::vector<std::vector<QString>> rows;  // per row, per column index
    std::vector<int32_t> gameText;           // the column indexes that show names from the game
    // No row has the index -1, so reading fails only after a test sets a real row.
    int32_t failAtRow = -1;

    std::vector<ExportColumn> visibleColumns() const override {
        std::vector<ExportColumn> columns;
        // The third value tells the exporter whether the column holds text from the game. It is
        // looked up by column index, not by display position, and an empty gameText marks no
        // column.
        for (int32_t index : visible)
            columns.push_back({index, captions[index],
                               std::find(gameText.begin(), gameText.end(), index) != gameText.end()});
        return columns;
    }
    int32_t rowCount() const override { return static_cast<int32_t>(rows.size()); }
    // This only reads the vectors, so the exporting threads can call it at the same time. The
    // tests change the list between exports and not during one.
    QString cellText(int32_t row, int32_t column) const override {
        if (row == failAtRow) throw std::runtime_error("list went away");
        return rows[row][column];
    }
};

// Name, Nation, Age, Club; Nation hidden, Age dragged in front of Name.
FakeList twoPlayers() {
    FakeList list;
    list.captions = {"Name", "Nation", "Age", "Club"};
    list.visible = {2, 0, 3};
    // The quote and comma are there for CSV, the markup characters for HTML, and the empty Club
    // cells for the padding in TXT. The hidden Nation texts must not turn up in any output.
    list.rows = {{"O\"Neil, Tom", "Ireland", "27", ""}, {"R&B <b>", "Spain", "3", ""}};
    return list;
}

// Two columns, Name and Club, both shown, with the rows given.
FakeList namesAndClubs(std::vector<std::vector<QString>> rows) {
    FakeList list;
    list.captions = {"Name", "Club"};
    list.visible = {0, 1};
    list.rows = std::move(rows);
    return list;
}

// The bytes written, as a std::string so that a failure shows the text.
template <class T>
std::string exportBytes(const ExportSource& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    T exporter(&list);
    exporter.exportTo(buffer);
    return buffer.data().toStdString();
}

// The header row is already open where the rows text is inserted, so that text starts with the
// caption cells and must close the row itself.
std::string htmlPage(const std::string& rows) {
    return std::string(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
               "\"http://www.w3.org/TR/html4/strict.dtd\">\r\n"
               "<html>\r\n"
               "<head>\r\n"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
               "<title>Varrow Export</title>\r\n"
               "<style type=\"text/css\">\r\n"
               ".defaulttext{font-size: 8pt; font-family: sans-serif; color: #000000; text-align: "
               "center;}\r\n"
               ".default{font-size: 8pt; font-family: sans-serif; color: #000000; background-color:#B0B0A0; "
               "margin-left:auto; margin-right:auto;}\r\n"
               ".header{background-color: #ECE9D8; text-align: left;}\r\n"
               ".normal{background-color: #FFFFFF;}\r\n"
               "</style>\r\n"
               "<body>\r\n"
               "<table class=\"default\" cellspacing=\"1\" cellpadding=\"4\">\r\n"
               "<tr class=\"header\">\r\n") +
           rows +
           "</table>\r\n"
           "<p class=\"defaulttext\">\r\n"
           "Exported by <a href=\"" +
           VarrowWebSite.toStdString() +
           "\">Varrow</a>\r\n"
           "</p>\r\n"
           "</body>\r\n"
           "</html>\r\n";
}

}  // namespace

TEST(Exporters, WriteVisibleColumnsInDisplayOrder) {
    const FakeList list = twoPlayers();

    // Empty cells still get their pair of quotes, and a quote inside a field is doubled, so the
    // one in the first name comes out as two.
    EXPECT_EQ(exportBytes<CsvExport>(list),
              "\"Age\",\"Name\",\"Club\"\r\n"
              "\"27\",\"O\"\"Neil, Tom\",\"\"\r\n"
              "\"3\",\"R&B <b>\",\"\"\r\n");

    // Age is as wide as its caption, Name as its longest cell, Club (all empty) as its caption.
    EXPECT_EQ(exportBytes<TxtExport>(list),
              "Age | Name        | Club\r\n"
              "------------------------\r\n"
              "27  | O\"Neil, Tom |     \r\n"
              "3   | R&B <b>     |     \r\n");

    // The ampersand and angle brackets are escaped, the double quote is not, and an empty cell
    // still gets its own td element.
    EXPECT_EQ(exportBytes<HtmlExport>(list), htmlPage("<th>Age</th>\r\n"
                                                      "<th>Name</th>\r\n"
                                                      "<th>Club</th>\r\n"
                                                      "</tr>\r\n"
                                                      "<tr class=\"normal\">\r\n"
                                                      "<td>27</td>\r\n"
                                                      "<td>O\"Neil, Tom</td>\r\n"
                                                      "<td></td>\r\n"
                                                      "</tr>\r\n"
                                                      "<tr class=\"normal\">\r\n"
                                                      "<td>3</td>\r\n"
                                                      "<td>R&amp;B &lt;b&gt;</td>\r\n"
                                                      "<td></td>\r\n"
                                                      "</tr>\r\n"));
}

TEST(Exporters, EmptyListStillWritesTheHeader) {
    FakeList list = twoPlayers();
    list.rows.clear();
    EXPECT_EQ(exportBytes<CsvExport>(list), "\"Age\",\"Name\",\"Club\"\r\n");
    // With no rows, each column is as wide as its caption: 3 + 4 + 4 characters and two separators
    // of 3 make 17 dashes.
    EXPECT_EQ(exportBytes<TxtExport>(list), "Age | Name | Club\r\n-----------------\r\n");
    EXPECT_EQ(exportBytes<HtmlExport>(list),
              htmlPage("<th>Age</th>\r\n<th>Name</th>\r\n<th>Club</th>\r\n</tr>\r\n"));
}

TEST(Exporters, TextIsUtf8AndPaddingCountsCharacters) {
    // 9 characters in 11 bytes; 8 characters; 3 characters, the first outside the 16-bit range.
    const FakeList list =
        namesAndClubs({{"Åsa Öberg", "Malmö FF"}, {"Ødegaard", "Vålerenga"}, {"𝔸bc", "Žalgiris"}});

    // Widths count whole characters, not bytes or 16-bit units. The last name has 3 characters in
    // 4 units and 6 bytes, and is padded with 6 spaces to the width of 9.
    EXPECT_EQ(exportBytes<TxtExport>(list), std::string("Name      | Club     \r\n"
                                                        "---------------------\r\n"
                                                        "Åsa Öberg | Malmö FF \r\n"
                                                        "Ødegaard  | Vålerenga\r\n"
                                                        "𝔸bc       | Žalgiris \r\n"));
    EXPECT_EQ(exportBytes<CsvExport>(list), std::string("\"Name\",\"Club\"\r\n"
                                                        "\"Åsa Öberg\",\"Malmö FF\"\r\n"
                                                        "\"Ødegaard\",\"Vålerenga\"\r\n"
                                                        "\"𝔸bc\",\"Žalgiris\"\r\n"));
    EXPECT_NE(exportBytes<HtmlExport>(list).find("<td>Åsa Öberg</td>\r\n"), std::string::npos);
}

TEST(Exporters, BrokenCharactersAreReplacedWhereTheyStand) {
    // A surrogate without its partner, at the end or the start of a name from a damaged file.
    const FakeList list = namesAndClubs(
        {{QStringLiteral("Ana") + QChar(0xD800), "Club"}, {QChar(0xDC00) + QStringLiteral("Bo"), "FC"}});

    // EF BF BD is U+FFFD in UTF-8, the replacement character. It counts as one character, so the
    // first name fills the width of 4 and the second, with 3, gets one space. The literal is split
    // before Bo because B is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(exportBytes<TxtExport>(list), std::string("Name | Club\r\n"
                                                        "-----------\r\n"
                                                        "Ana\xEF\xBF\xBD | Club\r\n"
                                                        "\xEF\xBF\xBD"
                                                        "Bo  | FC  \r\n"));
    // The quotes and the following field stay intact, so a broken character at the edge of a cell
    // doesn't swallow its neighbours.
    EXPECT_EQ(exportBytes<CsvExport>(list), std::string("\"Name\",\"Club\"\r\n"
                                                        "\"Ana\xEF\xBF\xBD\",\"Club\"\r\n"
                                                        "\"\xEF\xBF\xBD"
                                                        "Bo\",\"FC\"\r\n"));
}

// Rows are written in blocks by two threads; a list of a few blocks and a part of one shows every
// row once, in display order, and the widest cell of any block sets a padded column's width.
TEST(Exporters, ManyRowsGoOutOnceAndInDisplayOrder) {
    FakeList list = namesAndClubs({});
    constexpr int Rows = 5000;
    constexpr int Widest = 4321;  // in the second half and in a block the other thread writes
    for (int i = 0; i < Rows; ++i)
        list.rows.push_back({QStringLiteral("Player %1").arg(i),
                             i == Widest ? QStringLiteral("Athletic Club of Ages") : QStringLiteral("Club")});

    std::string csv = "\"Name\",\"Club\"\r\n";
    // The longest name, such as Player 4999, has 11 characters and the one long club has 21, so
    // the rule is 11 + 3 + 21 = 35 dashes.
    std::string txt = "Name        | Club                 \r\n" + std::string(35, '-') + "\r\n";
    for (int i = 0; i < Rows; ++i) {
        const std::string name = "Player " + std::to_string(i);
        const std::string club = i == Widest ? "Athletic Club of Ages" : "Club";
        csv += "\"" + name + "\",\"" + club + "\"\r\n";
        // Player 7 has 8 characters and gets 3 spaces. The subtractions are unsigned but can't
        // wrap, as no name is longer than 11 and no club longer than 21; the texts are plain
        // ASCII, so bytes and characters agree.
        txt += name + std::string(11 - name.size(), ' ') + " | " + club + std::string(21 - club.size(), ' ') +
               "\r\n";
    }
    // Comparing the whole output reveals a row that is missing, repeated or out of order.
    EXPECT_EQ(exportBytes<CsvExport>(list), csv);
    EXPECT_EQ(exportBytes<TxtExport>(list), txt);
}

// A device that takes so many bytes and then refuses, as a full disk does.
class FillingDevice : public QIODevice {
public:
    // The device opens itself, so an exporter can write to it straight after construction.
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    // QIODevice requires this override; -1 reports that there is nothing to read.
    qint64 readData(char*, qint64) override { return -1; }
    // A write that doesn't fit is refused whole and leaves the remaining room unchanged. With 20
    // bytes of room, a write of 15 leaves 5, and a following write of 19 fails.
    qint64 writeData(const char*, qint64 size) override {
        if (size > m_room) return -1;
        m_room -= size;
        return size;
    }

private:
    // Bytes the device will still accept.
    qint64 m_room;
};

// Whichever thread meets the failure, in whichever block, the export ends with it and nothing waits
// for a block that will never come.
TEST(Exporters, AFailureAnywhereInManyBlocksEndsTheExport) {
    FakeList list = namesAndClubs({});
    for (int i = 0; i < 9000; ++i)
        list.rows.push_back({QStringLiteral("Player %1").arg(i), QStringLiteral("Club")});
    // These are the first row, two in between and the last of the 9000. Each run gets a fresh
    // buffer and exporter, so nothing carries over from the failure before.
    for (const int row : {0, 1500, 4700, 8999}) {
        SCOPED_TRACE(row);
        list.failAtRow = row;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CsvExport exporter(&list);
        // EXPECT_THROW catches only in the calling thread, so an exception met by another thread
        // has to be passed on to the caller of exportTo.
        EXPECT_THROW(exporter.exportTo(buffer), std::runtime_error);
    }
    // The source must read normally again, so that only the device can cause the failures below.
    list.failAtRow = -1;
    // The header line takes 15 bytes and the first row 19: room 0 can't hold the header, and 20
    // holds it but not the row as well. The full output is 196905 bytes, so 100000 runs out about
    // halfway. The explicit qint64 gives the braced list a single element type.
    for (const qint64 room : {qint64{0}, qint64{20}, qint64{100000}}) {
        SCOPED_TRACE(room);
        FillingDevice device(room);
        CsvExport exporter(&list);
        EXPECT_THROW(exporter.exportTo(device), StreamError);
    }
}

TEST(Exporters, CreateExporterByExtension) {
    struct Case {
        const char* extension;
        const char* kind;
    };
    // Extensions are compared as a whole and without regard to case; a missing dot or a further
    // suffix finds no exporter.
    const Case cases[] = {
        {".csv", "csv"},   {".CSV", "csv"},  {".txt", "txt"},  {".Txt", "txt"},
        {".html", "html"}, {".htm", "html"}, {".HTM", "html"}, {".hTmL", "html"},
        {".xls", ""},      {"", ""},         {"csv", ""},      {".csv.bak", ""},
    };
    FakeList list = twoPlayers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::unique_ptr<TextExporter> exporter = createExporter(c.extension, &list);
        // When no exporter was made, the pointer is null and each cast yields null, which ends in
        // the empty kind.
        const QString kind = dynamic_cast<CsvExport*>(exporter.get())    ? "csv"
                             : dynamic_cast<TxtExport*>(exporter.get())  ? "txt"
                             : dynamic_cast<HtmlExport*>(exporter.get()) ? "html"
                                                                         : "";
        EXPECT_EQ(kind, QString(c.kind));
    }
}

TEST(Exporters, ExportToFileChoosesByExtension) {
    QTemporaryDir dir;
    const FakeList list = twoPlayers();

    const QString page = dir.filePath("scouted.HTM");
    // The upper-case extension also shows that ignoring case works through the file route.
    exportToFile(list, page);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), exportBytes<HtmlExport>(list));

    try {
        exportToFile(list, dir.filePath("scouted.xls"));
        // Control gets here only if no exception was thrown. ADD_FAILURE records this without
        // leaving the test, so the check for a stray file still runs.
        ADD_FAILURE() << "no error";
    } catch (const VarrowError& e) {
        EXPECT_EQ(e.message(), "Couldn't create an exporter for a file with the extension: .xls");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("scouted.xls")));
}

TEST(Exporters, FailedExportLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString target = dir.filePath("list.csv");
    {
        // The braces close this file before the export, which flushes the old text to disk first.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous export\r\n");
    }
    FakeList list = twoPlayers();
    // One row can be read before the source throws, so the failure falls in the middle of the
    // list.
    list.failAtRow = 1;
    CsvExport exporter(&list);
    EXPECT_THROW(exporter.exportTo(target), std::runtime_error);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "previous export\r\n");
    // The target must be the only file in the folder, so a leftover temporary file would fail
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.csv"});

    CsvExport toMissingFolder(&list);
    // The source would still throw at row 1; expecting FileStreamError means that the missing
    // folder is noticed before that.
    EXPECT_THROW(toMissingFolder.exportTo(dir.filePath("no/such/folder.csv")), FileStreamError);
}

TEST(Exporters, WithoutASourceNothingIsWritten) {
    QTemporaryDir dir;
    TxtExport exporter(nullptr);
    // Exporting without a source returns without an exception and creates no file.
    exporter.exportTo(dir.filePath("empty.txt"));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.txt")));
    EXPECT_EQ(exporter.columnCount(), 0);
}

// A name from the saved game is data. In CSV and TXT its control characters become spaces, so it can
// neither clear a terminal nor break a row; in CSV a name that starts like a formula gets an
// apostrophe. The program's own texts ("-" for no squad status) are never touched; HTML only escapes.
TEST(Exporters, NamesFromTheGameCannotActAsCommands) {
    FakeList list;
    list.captions = {"Name", "Squad Status", "Club"};
    list.visible = {0, 1, 2};
    // Squad Status, index 1, is left out, so its single dash counts as the program's own text and
    // stays untouched, while -Minus in column 0 gets an apostrophe.
    list.gameText = {0, 2};
    // The rows cover the leading characters =, +, - and @, then a tab, a line break, an escape
    // character and a delete character. In the last club the equals sign isn't at the start, so no
    // apostrophe is expected.
    list.rows = {
        {"=HYPERLINK(\"x\")", "-", "+Plus"},
        {"-Minus", "-", "@Sum"},
        {"Tab\there", "-", "Line\r\nBreak"},
        {"Esc\x1b[2J\x7f", "Key Player", "Fine = ok"},
    };

    // The apostrophe goes inside the quotes, and quotes in the name are still doubled. Each
    // control character becomes one space, so a carriage return with its line feed leaves two.
    EXPECT_EQ(exportBytes<CsvExport>(list),
              "\"Name\",\"Squad Status\",\"Club\"\r\n"
              "\"'=HYPERLINK(\"\"x\"\")\",\"-\",\"'+Plus\"\r\n"
              "\"'-Minus\",\"-\",\"'@Sum\"\r\n"
              "\"Tab here\",\"-\",\"Line  Break\"\r\n"
              "\"Esc [2J \",\"Key Player\",\"Fine = ok\"\r\n");

    // TXT replaces control characters but adds no apostrophes. Widths are measured on the cleaned
    // text: the columns come to 15, 12 and 11 characters, the last from Line, two spaces and
    // Break.
    EXPECT_EQ(exportBytes<TxtExport>(list),
              "Name            | Squad Status | Club       \r\n"
              "--------------------------------------------\r\n"
              "=HYPERLINK(\"x\") | -            | +Plus      \r\n"
              "-Minus          | -            | @Sum       \r\n"
              "Tab here        | -            | Line  Break\r\n"
              "Esc [2J         | Key Player   | Fine = ok  \r\n");

    // The copy for the clipboard: the CSV's defence, tab-separated, only the rows asked for.
    EXPECT_EQ(tabSeparatedText(list, {2, 0, 1}), QStringLiteral("Name\tSquad Status\tClub\n"
                                                                "Tab here\t-\tLine  Break\n"
                                                                "'=HYPERLINK(\"x\")\t-\t'+Plus\n"
                                                                "'-Minus\t-\t'@Sum\n"));
    // An empty selection gives the caption line alone, not the whole list.
    EXPECT_EQ(tabSeparatedText(list, {}), QStringLiteral("Name\tSquad Status\tClub\n"));

    // HTML keeps the tab and adds no apostrophe, even in columns marked as text from the game.
    const std::string html = exportBytes<HtmlExport>(list);
    EXPECT_NE(html.find("<td>Tab\there</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>=HYPERLINK(\"x\")</td>"), std::string::npos);
}
