#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "export/ExportSource.h"

class QIODevice;

namespace varrow {

// Writes the result list, as the user sees it, in one text format: the visible columns in display
// order, a header line of captions, then every row. Subclasses supply the eight writing steps.
// Output is UTF-8 with CR LF line ends.
class TTextExporter {
public:
    // The source is not owned; without one, Export writes nothing.
    explicit TTextExporter(const IExportSource* tree) : FTree(tree) {}
    virtual ~TTextExporter() = default;
    TTextExporter(const TTextExporter&) = delete;
    TTextExporter& operator=(const TTextExporter&) = delete;

    // Writes beside the target and renames over it only when complete, so a failed export never
    // leaves half a file or destroys an existing one. Raises EFileStreamError when the file cannot
    // be created and EStreamError when it cannot be written.
    void Export(const QString& fileName);
    // Writes to a device that is already open for writing (standard output, a buffer).
    void Export(QIODevice& output);

    int32_t ColumnCount() const { return static_cast<int32_t>(FColumns.size()); }
    // The list's column index at export position i, or -1 when i is out of range.
    int32_t ColumnIndex(int32_t i) const;
    // The length in characters of the longest text (caption or cell) at position i, or 0. Measured
    // only for a format that pads its columns (MeasuresColumns).
    int32_t ColumnWidth(int32_t i) const;

protected:
    // Whether the format needs the column widths. Measuring produces every cell text a second time,
    // which doubles the cost of an export, so formats that do not pad skip it.
    virtual bool MeasuresColumns() const { return false; }

    virtual void BeginHeader() = 0;
    virtual void WriteHeaderCell(const QString& text, bool isFirst, bool isLast) = 0;
    virtual void EndHeader() = 0;
    virtual void BeginRows() = 0;
    virtual void BeginRow() = 0;
    virtual void WriteCell(const QString& text, bool isFirst, bool isLast) = 0;
    virtual void EndRow() = 0;
    virtual void EndRows() = 0;

    // Encode straight into the output buffer: an export of every player writes millions of cells.
    void WriteText(QStringView text);
    void WriteLine(QStringView text = {});

private:
    void CollectColumns();
    void MeasureColumns();
    void AddColumn(const TExportColumn& column) { FColumns.push_back(column); }
    void SetColumnWidth(int32_t i, int32_t width);
    void Flush();

    const IExportSource* FTree;
    std::vector<TExportColumn> FColumns;
    std::vector<int32_t> FColumnWidths;
    QIODevice* FOutput = nullptr;
    // Encoded text not yet written: the first FPendingSize bytes of FPending.
    QByteArray FPending;
    qsizetype FPendingSize = 0;
    QStringEncoder FEncoder{QStringEncoder::Utf8};
};

// Characters as the reader counts them: a pair of UTF-16 surrogates is one character.
int32_t CharacterCount(const QString& text);

}  // namespace varrow
