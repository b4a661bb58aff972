/*
 * Turns the exporter's steps into an HTML page with a single table. The page head is written
 * first, the base class then sends captions and cells one at a time, and EndRows closes the table,
 * adds a footer with a link and ends the page. Captions and cells pass through Escaped, while the
 * fixed markup is written as it stands.
 */
#include "export/HTMLExport.h"

namespace varrow {

const QString VarrowWebSite = QStringLiteral("https://varrow.quillmoor.example/");

namespace {

// clang-format off
const char* const PageHead[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
    "<html>",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">",
    "<title>Varrow Export</title>",
    "<style type=\"text/css\">",
    ".defaulttext{font-size: 8pt; font-family: sans-serif; color: #000000; text-align: center;}",
    ".default{font-size: 8pt; font-family: sans-serif; color: #000000; background-color:#B0B0A0; margin-left:auto; margin-right:auto;}",
    ".header{background-color: #ECE9D8; text-align: left;}",
    ".normal{background-color: #FFFFFF;}",
    "</style>",
    "<body>",
    "<table class=\"default\" cellspacing=\"1\" cellpadding=\"4\">",
    "<tr class=\"header\">",
};
// clang-format on

QString Escaped(const QString& text) {
    QString escaped = text;
    // The ampersand must go first: replaced later, it would also change the ampersands that the
    // other two replacements add, and a less-than sign would show as the letters of its entity.
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

}  // namespace

void THTMLExport::BeginHeader() {
    // The last string of PageHead opens the caption row that EndHeader closes, so the two must
    // change together.
    for (const char* line : PageHead) WriteLine(QString::fromLatin1(line));
}

void THTMLExport::WriteHeaderCell(const QString& text, bool /*isFirst*/, bool /*isLast*/) {
    WriteLine(QStringLiteral("<th>") + Escaped(text) + QStringLiteral("</th>"));
}

void THTMLExport::WriteCell(const QString& text, bool /*isFirst*/, bool /*isLast*/) {
    WriteLine(QStringLiteral("<td>") + Escaped(text) + QStringLiteral("</td>"));
}

void THTMLExport::EndRows() {
    WriteLine(QStringLiteral("</table>"));
    WriteLine(QStringLiteral("<p class=\"defaulttext\">"));
    WriteLine(QStringLiteral("Exported by <a href=\"") + VarrowWebSite + QStringLiteral("\">Varrow</a>"));
    WriteLine(QStringLiteral("</p>"));
    WriteLine(QStringLiteral("</body>"));
    WriteLine(QStringLiteral("</html>"));
}

}  // namespace varrow
