#include "core/export/htmlexport.h"

#include <algorithm>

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

bool needsEscaping(QChar c) {
    return c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>');
}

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
    writeText(u"<td>");
    writeText(std::any_of(text.begin(), text.end(), needsEscaping) ? escaped(text) : text);
    writeText(u"</td>\r\n");
}

void HtmlExport::writeFormattedCell(QByteArrayView utf8, int32_t characters, bool isFirst, bool isLast) {
    // A byte below 0x80 in UTF-8 is that character, so a check of the bytes finds every & < >.
    const auto special = [](char c) { return c == '&' || c == '<' || c == '>'; };
    if (std::any_of(utf8.begin(), utf8.end(), special)) {
        TextExporter::writeFormattedCell(utf8, characters, isFirst, isLast);
        return;
    }
    writeUtf8("<td>");
    writeUtf8(utf8);
    writeUtf8("</td>\r\n");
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
