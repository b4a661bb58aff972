#include "core/export/csvexport.h"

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
    writeField(text, isLast);
}

}  // namespace varrow
