#include "core/export/csvexport.h"

#include <algorithm>

#include "core/export/tabseparatedtext.h"

namespace varrow {

void CsvExport::writeField(EncodedText& out, const QString& text, bool isLast) {
    out.utf8("\"");
    if (text.contains(QLatin1Char('"'))) {
        QString quoted = text;
        out.text(quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")));
    } else {
        out.text(text);
    }
    out.utf8(isLast ? QByteArrayView("\"") : QByteArrayView("\","));
}

void CsvExport::writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& place) const {
    writeField(out, text, place.isLast);
}

void CsvExport::writeCell(EncodedText& out, const QString& text, const CellPlace& place) const {
    // Most cells are printable ASCII without a quote, which goes out as it is.
    if (!(place.gameText && startsLikeFormula(text))) {
        out.utf8("\"");
        if (out.printableAscii(text, u'"')) {
            out.utf8(place.isLast ? QByteArrayView("\"") : QByteArrayView("\","));
            return;
        }
        // Other letters, controls or quotes: the cell is written afresh.
        out.unwrite(1);
    }
    // Otherwise one look at each character for a control or a quote, and a text with neither
    // goes out as it is.
    const auto special = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'"'; };
    if (std::none_of(text.begin(), text.end(), special) && !(place.gameText && startsLikeFormula(text))) {
        out.utf8("\"");
        out.text(text);
        out.utf8(place.isLast ? QByteArrayView("\"") : QByteArrayView("\","));
        return;
    }
    const QString safe = controlsAsSpaces(text);
    // A name from the saved game is data: the apostrophe keeps a spreadsheet from running it.
    if (place.gameText && startsLikeFormula(safe))
        writeField(out, QLatin1Char('\'') + safe, place.isLast);
    else
        writeField(out, safe, place.isLast);
}

void CsvExport::writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t /*characters*/,
                                   const CellPlace& place) const {
    // Digits, separators and signs: nothing to quote inside.
    out.utf8("\"");
    out.utf8(utf8);
    out.utf8(place.isLast ? QByteArrayView("\"") : QByteArrayView("\","));
}

}  // namespace varrow
