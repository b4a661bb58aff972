#include "core/export/txtexport.h"

#include <algorithm>

namespace varrow {

void TxtExport::pad(EncodedText& out, int32_t characters, const CellPlace& place) const {
    // Padding counts characters, not bytes: a name with accents takes more than one UTF-8 byte per
    // character but one place in the column.
    static constexpr char Spaces[] = "                                                                ";
    constexpr int32_t SpaceCount = sizeof Spaces - 1;
    for (int32_t padding = columnWidth(place.column) - characters; padding > 0; padding -= SpaceCount)
        out.utf8(QByteArrayView(Spaces, std::min(padding, SpaceCount)));
    if (!place.isLast) out.utf8(" | ");
}

void TxtExport::writePadded(EncodedText& out, const QString& text, const CellPlace& place) const {
    out.text(text);
    pad(out, characterCount(text), place);
}

void TxtExport::writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& place) const {
    writePadded(out, text, place);
}

void TxtExport::writeCell(EncodedText& out, const QString& text, const CellPlace& place) const {
    // The width is the same either way: one character becomes one space.
    writePadded(out, controlsAsSpaces(text), place);
}

void TxtExport::writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t characters,
                                   const CellPlace& place) const {
    out.utf8(utf8);
    pad(out, characters, place);
}

void TxtExport::beginRows(EncodedText& out) const {
    int32_t width = 3 * columnCount() - 3;
    for (int32_t i = 0; i < columnCount(); ++i) width += columnWidth(i);
    out.line(QString(width > 0 ? width : 0, QLatin1Char('-')));
}

}  // namespace varrow
