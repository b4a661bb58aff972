#include "core/export/htmlexport.h"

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

QString escaped(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

}  // namespace

void HtmlExport::beginHeader() {
    for (const char* line : PageHead) writeLine(QString::fromLatin1(line));
}

void HtmlExport::writeHeaderCell(const QString& text, bool /*isFirst*/, bool /*isLast*/) {
    writeLine(QStringLiteral("<th>") + escaped(text) + QStringLiteral("</th>"));
}

void HtmlExport::writeCell(const QString& text, bool /*isFirst*/, bool /*isLast*/) {
    writeLine(QStringLiteral("<td>") + escaped(text) + QStringLiteral("</td>"));
}

void HtmlExport::endRows() {
    writeLine(QStringLiteral("</table>"));
    writeLine(QStringLiteral("<p class=\"defaulttext\">"));
    writeLine(QStringLiteral("Exported by <a href=\"") + VarrowWebSite + QStringLiteral("\">Varrow</a>"));
    writeLine(QStringLiteral("</p>"));
    writeLine(QStringLiteral("</body>"));
    writeLine(QStringLiteral("</html>"));
}

}  // namespace varrow
