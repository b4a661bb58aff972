#include "core/export/txtexport.h"

#include <algorithm>

namespace varrow {

void TxtExport::pad(int32_t characters, bool isLast) {
    // Padding counts characters, not bytes: a name with accents takes more than one UTF-8 byte per
    // character but one place in the column.
    static constexpr char Spaces[] = "                                                                ";
    constexpr int32_t SpaceCount = sizeof Spaces - 1;
    for (int32_t padding = columnWidth(currentColumn) - characters; padding > 0; padding -= SpaceCount)
        writeUtf8(QByteArrayView(Spaces, std::min(padding, SpaceCount)));
    if (!isLast) writeUtf8(" | ");
    ++currentColumn;
}

void TxtExport::writePadded(const QString& text, bool isLast) {
    writeText(text);
    pad(characterCount(text), isLast);
}

void TxtExport::writeHeaderCell(const QString& text, bool /*isFirst*/, bool isLast) {
    writePadded(text, isLast);
}

void TxtExport::writeCell(const QString& text, bool /*isFirst*/, bool isLast) {
    // The width is the same either way: one character becomes one space.
    writePadded(controlsAsSpaces(text), isLast);
}

void TxtExport::writeFormattedCell(QByteArrayView utf8, int32_t characters, bool /*isFirst*/, bool isLast) {
    writeUtf8(utf8);
    pad(characters, isLast);
}

void TxtExport::beginRows() {
    int32_t width = 3 * columnCount() - 3;
    for (int32_t i = 0; i < columnCount(); ++i) width += columnWidth(i);
    writeLine(QString(width > 0 ? width : 0, QLatin1Char('-')));
}

}  // namespace varrow
