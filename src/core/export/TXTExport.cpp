#include "export/TXTExport.h"

namespace varrow {

void TTXTExport::WritePadded(const QString& text, bool isLast) {
    // Padding counts characters, not bytes: a name with accents takes more than one UTF-8 byte per
    // character but one place in the column.
    static const QString Spaces(64, QLatin1Char(' '));
    WriteText(text);
    for (int32_t padding = ColumnWidth(CurrentColumn) - CharacterCount(text); padding > 0;
         padding -= Spaces.size())
        WriteText(QStringView(Spaces).left(padding));
    if (!isLast) WriteText(u" | ");
    ++CurrentColumn;
}

void TTXTExport::WriteHeaderCell(const QString& text, bool /*isFirst*/, bool isLast) {
    WritePadded(text, isLast);
}

void TTXTExport::WriteCell(const QString& text, bool /*isFirst*/, bool isLast) {
    WritePadded(text, isLast);
}

void TTXTExport::BeginRows() {
    int32_t width = 3 * ColumnCount() - 3;
    for (int32_t i = 0; i < ColumnCount(); ++i) width += ColumnWidth(i);
    WriteLine(QString(width > 0 ? width : 0, QLatin1Char('-')));
}

}  // namespace varrow
