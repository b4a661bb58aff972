#include "core/export/txtexport.h"

namespace varrow {

void TxtExport::writePadded(const QString& text, bool isLast) {
    // Padding counts characters, not bytes: a name with accents takes more than one UTF-8 byte per
    // character but one place in the column.
    static const QString Spaces(64, QLatin1Char(' '));
    writeText(text);
    for (int32_t padding = columnWidth(currentColumn) - characterCount(text); padding > 0;
         padding -= Spaces.size())
        writeText(QStringView(Spaces).left(padding));
    if (!isLast) writeText(u" | ");
    ++currentColumn;
}

void TxtExport::writeHeaderCell(const QString& text, bool /*isFirst*/, bool isLast) {
    writePadded(text, isLast);
}

void TxtExport::writeCell(const QString& text, bool /*isFirst*/, bool isLast) {
    writePadded(text, isLast);
}

void TxtExport::beginRows() {
    int32_t width = 3 * columnCount() - 3;
    for (int32_t i = 0; i < columnCount(); ++i) width += columnWidth(i);
    writeLine(QString(width > 0 ? width : 0, QLatin1Char('-')));
}

}  // namespace varrow
