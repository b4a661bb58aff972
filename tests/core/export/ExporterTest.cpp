/*
 * Runs the CSV, TXT and HTML exporters over a small in-memory list and compares the exact bytes
 * they produce. The list stands behind the export source interface and supplies the visible
 * columns, the row count and the cell texts. ExportBytes collects the output in a memory buffer,
 * and the layout tests compare it with literal text. The later tests go through file paths and
 * check the choice of exporter by extension, and that a failed or sourceless export leaves the
 * folder unchanged.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/CSVExport.h"
#include "export/ExporterFactory.h"
#include "export/HTMLExport.h"
#include "export/TXTExport.h"
#include "savefile/LoadErrors.h"

using namespace varrow;

namespace {

// A result list of a few columns; Visible lists column indexes in display order.
class FakeList : public IExportSource {
public:
    std::vector<QString> Captions;
    std::vector<int32_t> Visible;
    std::vector<std::vector<QString>> Rows;  // per row, per column index
    // The default -1 equals no row index, so the list reads normally until a test sets a row here.
    int32_t FailAtRow = -1;

    std::vector<TExportColumn> VisibleColumns() const override {
        std::vector<TExportColumn> columns;
        // Each column carries its index in Captions, not its place on screen: {2, 0, 3} gives Age
        // with 2, Name with 0 and Club with 3. The indexes are not range-checked, so a value in
        // Visible must exist in Captions and in each row.
        for (int32_t index : Visible) columns.push_back({index, Captions[index]});
        return columns;
    }
    int32_t RowCount() const override { return static_cast<int32_t>(Rows.size()); }
    // The column is the index handed out by VisibleColumns, so hidden columns still count: Age is
    // 2 although it is shown first.
    QString CellText(int32_t row, int32_t column) const override {
        if (row == FailAtRow) throw std::runtime_error("list went away");
        return Rows[row][column];
    }
};

// Name, Nation, Age, Club; Nation hidden, Age dragged in front of Name.
FakeList TwoPlayers() {
    FakeList list;
    list.Captions = {"Name", "Nation", "Age", "Club"};
    list.Visible = {2, 0, 3};
    // The first name has a quote and a comma for the CSV quoting, the second has markup characters
    // for the HTML escaping, and Club stays empty to show how a column without text is laid out.
    list.Rows = {{"O\"Neil, Tom", "Ireland", "27", ""}, {"R&B <b>", "Spain", "3", ""}};
    return list;
}

// The bytes written, as a std::string so that a failure shows the text.
template <class T>
std::string ExportBytes(const IExportSource& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    T exporter(&list);
    exporter.Export(buffer);
    return buffer.data().toStdString();
}

// The rows text goes in right after the opening tag of the header row, so it has to begin with the
// caption cells and close that row itself before adding further rows.
std::string HtmlPage(const std::string& rows) {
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
    const FakeList list = TwoPlayers();

    // CSV quotes each field, empty ones too, and doubles a quote inside it. The comma in the name
    // needs nothing more, because it stands within the quotes.
    EXPECT_EQ(ExportBytes<TCSVExport>(list),
              "\"Age\",\"Name\",\"Club\"\r\n"
              "\"27\",\"O\"\"Neil, Tom\",\"\"\r\n"
              "\"3\",\"R&B <b>\",\"\"\r\n");

    // Age is as wide as its caption, Name as its longest cell, Club (all empty) as its caption.
    EXPECT_EQ(ExportBytes<TTXTExport>(list),
              "Age | Name        | Club\r\n"
              "------------------------\r\n"
              "27  | O\"Neil, Tom |     \r\n"
              "3   | R&B <b>     |     \r\n");

    // Markup characters turn into entities here, while the double quote in the first name stays as
    // it is.
    EXPECT_EQ(ExportBytes<THTMLExport>(list), HtmlPage("<th>Age</th>\r\n"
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
    FakeList list = TwoPlayers();
    list.Rows.clear();
    EXPECT_EQ(ExportBytes<TCSVExport>(list), "\"Age\",\"Name\",\"Club\"\r\n");
    // Without cells the captions alone set the widths, so the rule is 3 + 3 + 4 + 3 + 4 = 17
    // dashes, the separators counting three each.
    EXPECT_EQ(ExportBytes<TTXTExport>(list), "Age | Name | Club\r\n-----------------\r\n");
    EXPECT_EQ(ExportBytes<THTMLExport>(list),
              HtmlPage("<th>Age</th>\r\n<th>Name</th>\r\n<th>Club</th>\r\n</tr>\r\n"));
}

TEST(Exporters, TextIsUtf8AndPaddingCountsCharacters) {
    FakeList list;
    list.Captions = {"Name", "Club"};
    list.Visible = {0, 1};
    // 9 characters in 11 bytes; 8 characters; 3 characters, the first outside the 16-bit range.
    list.Rows = {{"Åsa Öberg", "Malmö FF"}, {"Ødegaard", "Vålerenga"}, {"𝔸bc", "Žalgiris"}};

    // Both columns are 9 characters wide, so the rule has 9 + 3 + 9 = 21 dashes. The last name
    // takes four 16-bit units in a QString but counts as three characters and gets six spaces of
    // padding; padding by QString::size() would give five.
    EXPECT_EQ(ExportBytes<TTXTExport>(list), std::string("Name      | Club     \r\n"
                                                         "---------------------\r\n"
                                                         "Åsa Öberg | Malmö FF \r\n"
                                                         "Ødegaard  | Vålerenga\r\n"
                                                         "𝔸bc       | Žalgiris \r\n"));
    EXPECT_EQ(ExportBytes<TCSVExport>(list), std::string("\"Name\",\"Club\"\r\n"
                                                         "\"Åsa Öberg\",\"Malmö FF\"\r\n"
                                                         "\"Ødegaard\",\"Vålerenga\"\r\n"
                                                         "\"𝔸bc\",\"Žalgiris\"\r\n"));
    EXPECT_NE(ExportBytes<THTMLExport>(list).find("<td>Åsa Öberg</td>\r\n"), std::string::npos);
}

TEST(Exporters, CreateExporterByExtension) {
    struct Case {
        const char* extension;
        const char* kind;
    };
    // The whole string has to match, leading dot included, but case doesn't matter. An empty kind
    // means that no exporter is made.
    const Case cases[] = {
        {".csv", "csv"},   {".CSV", "csv"},  {".txt", "txt"},  {".Txt", "txt"},
        {".html", "html"}, {".htm", "html"}, {".HTM", "html"}, {".hTmL", "html"},
        {".xls", ""},      {"", ""},         {"csv", ""},      {".csv.bak", ""},
    };
    FakeList list = TwoPlayers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::unique_ptr<TTextExporter> exporter = CreateExporter(c.extension, &list);
        // A dynamic_cast of a null pointer is null as well, so an extension without an exporter
        // falls through to the empty kind.
        const QString kind = dynamic_cast<TCSVExport*>(exporter.get())    ? "csv"
                             : dynamic_cast<TTXTExport*>(exporter.get())  ? "txt"
                             : dynamic_cast<THTMLExport*>(exporter.get()) ? "html"
                                                                          : "";
        EXPECT_EQ(kind, QString(c.kind));
    }
}

TEST(Exporters, ExportToFileChoosesByExtension) {
    QTemporaryDir dir;
    const FakeList list = TwoPlayers();

    const QString page = dir.filePath("scouted.HTM");
    ExportToFile(list, page);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Writing to a path has to give the same bytes as writing to a device.
    EXPECT_EQ(file.readAll().toStdString(), ExportBytes<THTMLExport>(list));

    try {
        ExportToFile(list, dir.filePath("scouted.xls"));
        ADD_FAILURE() << "no error";
    } catch (const EVarrowError& e) {
        EXPECT_EQ(e.Message(), "Couldn't create an exporter for a file with the extension: .xls");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("scouted.xls")));
}

TEST(Exporters, FailedExportLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString target = dir.filePath("list.csv");
    {
        // The inner scope ends the file's life before the export starts, so the old text is
        // flushed and the target is closed by then.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous export\r\n");
    }
    FakeList list = TwoPlayers();
    // Row 0 still reads normally and row 1 throws, so the source fails partway through the list.
    list.FailAtRow = 1;
    TCSVExport exporter(&list);
    EXPECT_THROW(exporter.Export(target), std::runtime_error);

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "previous export\r\n");
    // An exact match of the folder's contents also shows that no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.csv"});

    TCSVExport toMissingFolder(&list);
    // This list still throws at row 1, so the error for the missing folder has to come before that
    // row is read.
    EXPECT_THROW(toMissingFolder.Export(dir.filePath("no/such/folder.csv")), EFileStreamError);
}

TEST(Exporters, WithoutASourceNothingIsWritten) {
    QTemporaryDir dir;
    TTXTExport exporter(nullptr);
    // A null source is no error: the call returns quietly and doesn't even create an empty file.
    exporter.Export(dir.filePath("empty.txt"));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.txt")));
    EXPECT_EQ(exporter.ColumnCount(), 0);
}
