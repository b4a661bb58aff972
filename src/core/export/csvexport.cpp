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
    if (place.gameText && startsLikeFormula(text)) {
        // A name from the saved game is data: the apostrophe keeps a spreadsheet from running it.
        writeField(out, QLatin1Char('\'') + controlsAsSpaces(text), place.isLast);
        return;
    }
    // Most cells are printable ASCII without a quote, checked and copied in one pass. Any other text
    // without a control character or a quote goes out as it is too.
    out.utf8("\"");
    if (!out.printableAscii(text, u'"')) {
        const auto special = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'"'; };
        if (std::any_of(text.begin(), text.end(), special)) {
            out.unwrite(1);
            writeField(out, controlsAsSpaces(text), place.isLast);
            return;
        }
        out.text(text);
    }
    out.utf8(place.isLast ? QByteArrayView("\"") : QByteArrayView("\","));
}

void CsvExport::writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t /*characters*/,
                                   const CellPlace& place) const {
    // Digits, separators and signs: nothing to quote inside.
    out.utf8("\"");
    out.utf8(utf8);
    out.utf8(place.isLast ? QByteArrayView("\"") : QByteArrayView("\","));
}

}  // namespace varrow
