#include "core/export/csvexport.h"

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
