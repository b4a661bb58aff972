#include "export/CSVExport.h"

namespace varrow {

void TCSVExport::WriteField(const QString& text, bool isLast) {
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    WriteText(QLatin1Char('"') + quoted + QLatin1Char('"'));
    if (!isLast) WriteText(QStringLiteral(","));
}

void TCSVExport::WriteHeaderCell(const QString& text, bool /*isFirst*/, bool isLast) {
    WriteField(text, isLast);
}

void TCSVExport::WriteCell(const QString& text, bool /*isFirst*/, bool isLast) {
    WriteField(text, isLast);
}

}  // namespace varrow
