/*
 * Runs an export: it collects the visible columns, measures them if the format asks, then calls
 * the subclass's steps in a fixed order. What the steps write gathers as UTF-8 in one pending
 * buffer, which Flush passes to the device when the next text might not fit and once more at the
 * end. The steps can write only while Export has set the output device.
 */
#include "export/TextExporter.h"

#include <QIODevice>
#include <QSaveFile>
#include <algorithm>

#include "savefile/LoadErrors.h"

namespace varrow {

namespace {

constexpr qsizetype BufferSize = 64 * 1024;

[[noreturn]] void RaiseWriteError(const QIODevice& output) {
    throw EStreamError(QStringLiteral("Stream write error\r\n") + output.errorString());
}

}  // namespace

int32_t CharacterCount(const QString& text) {
    int32_t count = 0;
    // A surrogate pair moves i by two but count by one: a letter and one emoji are three UTF-16
    // units and give 2. A surrogate without its partner counts as one.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    return count;
}

int32_t TTextExporter::ColumnIndex(int32_t i) const {
    return i >= 0 && i < ColumnCount() ? FColumns[static_cast<size_t>(i)].Index : -1;
}

int32_t TTextExporter::ColumnWidth(int32_t i) const {
    return i >= 0 && i < static_cast<int32_t>(FColumnWidths.size()) ? FColumnWidths[static_cast<size_t>(i)]
                                                                    : 0;
}

void TTextExporter::SetColumnWidth(int32_t i, int32_t width) {
    if (i < 0) return;
    if (static_cast<size_t>(i) >= FColumnWidths.size()) FColumnWidths.resize(static_cast<size_t>(i) + 1);
    FColumnWidths[static_cast<size_t>(i)] = width;
}

void TTextExporter::CollectColumns() {
    for (const TExportColumn& column : FTree->VisibleColumns()) AddColumn(column);
}

void TTextExporter::MeasureColumns() {
    // The caption gives the starting width and cells can only widen it: "Age" over "7" and "1234"
    // ends at 4.
    for (int32_t i = 0; i < ColumnCount(); ++i) SetColumnWidth(i, CharacterCount(FColumns[i].Caption));
    const int32_t rows = FTree->RowCount();
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t i = 0; i < ColumnCount(); ++i)
            SetColumnWidth(i, std::max(ColumnWidth(i), CharacterCount(FTree->CellText(row, ColumnIndex(i)))));
}

void TTextExporter::Export(const QString& fileName) {
    // Returning before the file is opened leaves an existing target alone when there is no source.
    if (!FTree) return;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileStreamError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    Export(file);
    if (!file.commit()) RaiseWriteError(file);
}

void TTextExporter::Export(QIODevice& output) {
    if (!FTree) return;
    // AddColumn only appends, so without this reset a second export by the same object would
    // repeat the columns.
    FColumns.clear();
    FColumnWidths.clear();
    FOutput = &output;
    FPending.resize(BufferSize);
    FPendingSize = 0;

    CollectColumns();
    if (MeasuresColumns()) MeasureColumns();
    // With no columns this is -1: no cells are written, but the header and row steps still run.
    const int32_t last = ColumnCount() - 1;

    BeginHeader();
    for (int32_t i = 0; i <= last; ++i) WriteHeaderCell(FColumns[i].Caption, i == 0, i == last);
    EndHeader();

    BeginRows();
    const int32_t rows = FTree->RowCount();
    for (int32_t row = 0; row < rows; ++row) {
        BeginRow();
        for (int32_t i = 0; i <= last; ++i)
            WriteCell(FTree->CellText(row, ColumnIndex(i)), i == 0, i == last);
        EndRow();
    }
    EndRows();
    // The last, partly filled buffer is still in memory here and would otherwise be missing from
    // the output.
    Flush();
    FOutput = nullptr;
}

void TTextExporter::WriteText(QStringView text) {
    // This is an upper bound, so room is certain before encoding; the real length comes from the
    // end pointer returned. A text larger than the whole buffer enlarges it, after the flush has
    // sent the earlier text.
    const qsizetype needed = FEncoder.requiredSpace(text.size());
    if (FPendingSize + needed > FPending.size()) {
        Flush();
        if (needed > FPending.size()) FPending.resize(needed);
    }
    char* end = FEncoder.appendToBuffer(FPending.data() + FPendingSize, text);
    FPendingSize = end - FPending.constData();
}

void TTextExporter::WriteLine(QStringView text) {
    WriteText(text);
    WriteText(u"\r\n");
}

void TTextExporter::Flush() {
    if (FPendingSize == 0) return;
    if (FOutput->write(FPending.constData(), FPendingSize) != FPendingSize) RaiseWriteError(*FOutput);
    FPendingSize = 0;
}

}  // namespace varrow
