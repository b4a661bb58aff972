/*
 * Supplies the pieces of an HTML page that the base exporter asks for in order: page head and
 * opened table, header cells, row cells, footer. The page is built as a flat run of tags, so a tag
 * opened in one step is closed in a later one, and changing one step means checking its partner.
 * Cell content passes an escaping check on its way out, and text without special characters is
 * written as it is.
 */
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
    // Cell text stands between tags and never inside an attribute, so quotes need no escaping.
    return c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>');
}

QString escaped(const QString& text) {
    QString escaped = text;
    // The ampersand has to go first: the later replacements add ampersands of their own. "a<b"
    // becomes "a&lt;b"; with the order reversed it would end as "a&amp;lt;b".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

}  // namespace

void HtmlExport::beginHeader(EncodedText& out) const {
    // The last line of the head opens the header row, which endHeader closes after the caption
    // cells.
    for (const char* line : PageHead) out.line(QString::fromLatin1(line));
}

void HtmlExport::writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& /*place*/) const {
    out.line(QStringLiteral("<th>") + escaped(text) + QStringLiteral("</th>"));
}

void HtmlExport::writeCell(EncodedText& out, const QString& text, const CellPlace& /*place*/) const {
    out.text(u"<td>");
    // The scan avoids a copy and three replacements for a cell that has nothing to escape.
    out.text(std::any_of(text.begin(), text.end(), needsEscaping) ? escaped(text) : text);
    out.text(u"</td>\r\n");
}

void HtmlExport::writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t characters,
                                    const CellPlace& place) const {
    // A byte below 0x80 in UTF-8 is that character, so a check of the bytes finds every & < >.
    const auto special = [](char c) { return c == '&' || c == '<' || c == '>'; };
    if (std::any_of(utf8.begin(), utf8.end(), special)) {
        // The base version decodes the bytes and calls writeCell, which does the escaping.
        TextExporter::writeFormattedCell(out, utf8, characters, place);
        return;
    }
    out.utf8("<td>");
    out.utf8(utf8);
    out.utf8("</td>\r\n");
}

void HtmlExport::endRows(EncodedText& out) const {
    // Closes the table opened by the page head, so it must come after the last row, or straight
    // after the header when the list is empty.
    out.line(u"</table>");
    out.line(u"<p class=\"defaulttext\">");
    out.line(QStringLiteral("Exported by <a href=\"") + VarrowWebSite + QStringLiteral("\">Varrow</a>"));
    out.line(u"</p>");
    out.line(u"</body>");
    out.line(u"</html>");
}

}  // namespace varrow
