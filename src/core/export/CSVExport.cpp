/*
 * Wraps each value in double quotes and doubles the quotes inside it, so a"b is written as "a""b".
 */
#include "export/CSVExport.h"

namespace varrow {

void TCSVExport::WriteField(const QString& text, bool isLast) {
    WriteText(u"\"");
    // Replacing works in place, so it needs a copy; text without quotes is written directly.
    if (text.contains(QLatin1Char('"'))) {
        QString quoted = text;
        WriteText(quoted.replace(QLatin1Char('"'), QLatin1String("\"\"")));
    } else {
        WriteText(text);
    }
    WriteText(isLast ? QStringView(u"\"") : QStringView(u"\","));
}

void TCSVExport::WriteHeaderCell(const QString& text, bool /*isFirst*/, bool isLast) {
    WriteField(text, isLast);
}

void TCSVExport::WriteCell(const QString& text, bool /*isFirst*/, bool isLast) {
    WriteField(text, isLast);
}

}  // namespace varrow
