#include "core/export/csvexport.h"

#include <algorithm>

#include "core/export/tabseparatedtext.h"

namespace varrow {

void CsvExport::writeField(const QString& text, bool isLast) {
    writeText(u"\"");
    if (text.contains(QLatin1Char('"'))) {
        QString quoted = text;
        writeText(quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")));
    } else {
        writeText(text);
    }
    writeText(isLast ? QStringView(u"\"") : QStringView(u"\","));
}

void CsvExport::writeHeaderCell(const QString& text, bool /*isFirst*/, bool isLast) {
    writeField(text, isLast);
}

void CsvExport::writeCell(const QString& text, bool /*isFirst*/, bool isLast) {
    // Most cells hold neither a control character nor a quote: one look at each character, and the
    // text goes out as it is.
    const auto special = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'"'; };
    if (std::none_of(text.begin(), text.end(), special) && !(gameTextCell() && startsLikeFormula(text))) {
        writeText(u"\"");
        writeText(text);
        writeText(isLast ? QStringView(u"\"") : QStringView(u"\","));
        return;
    }
    const QString safe = controlsAsSpaces(text);
    // A name from the saved game is data: the apostrophe keeps a spreadsheet from running it.
    if (gameTextCell() && startsLikeFormula(safe))
        writeField(QLatin1Char('\'') + safe, isLast);
    else
        writeField(safe, isLast);
}

void CsvExport::writeFormattedCell(QByteArrayView utf8, int32_t /*characters*/, bool /*isFirst*/,
                                   bool isLast) {
    // Digits, separators and signs: nothing to quote inside.
    writeUtf8("\"");
    writeUtf8(utf8);
    writeUtf8(isLast ? QByteArrayView("\"") : QByteArrayView("\","));
}

}  // namespace varrow
