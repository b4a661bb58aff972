/*
 * Builds the text for pasting list rows into a spreadsheet, the caption line first and then the
 * given rows in the order given, repeats included. Captions and cells go through the same line
 * builder, so each line has the same number of tabs.
 */
#include "core/export/tabseparatedtext.h"

#include "core/export/textexporter.h"

namespace varrow {

bool startsLikeFormula(const QString& text) {
    // An empty string has no first character to read.
    if (text.isEmpty()) return false;
    const char16_t first = text.front().unicode();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

QString tabSeparatedText(const ExportSource& source, const std::vector<int32_t>& rows) {
    const std::vector<ExportColumn> columns = source.visibleColumns();
    QString text;
    const auto addLine = [&](auto&& cell) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) text += QLatin1Char('\t');
            text += cell(columns[i]);
        }
        text += QLatin1Char('\n');
    };
    addLine([](const ExportColumn& column) { return controlsAsSpaces(column.caption); });
    for (const int32_t row : rows)
        addLine([&](const ExportColumn& column) {
            // Replacing control characters first keeps a tab or line feed inside a name from
            // starting a new cell or line. A name "=A1" comes out as "'=A1", while a number such
            // as -5 in a column without game text stays as it is.
            const QString cell = controlsAsSpaces(source.cellText(row, column.index));
            return column.gameText && startsLikeFormula(cell) ? QLatin1Char('\'') + cell : cell;
        });
    return text;
}

}  // namespace varrow
