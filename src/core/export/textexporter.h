#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/export/cellformatter.h"
#include "core/export/exportsource.h"

class QIODevice;

namespace varrow {

// Writes the result list, as the user sees it, in one text format: the visible columns in display
// order, a header line of captions, then every row. Subclasses supply the eight writing steps.
// Output is UTF-8 with CR LF line ends.
class TextExporter {
public:
    // The source is not owned; without one, Export writes nothing.
    explicit TextExporter(const ExportSource* tree) : m_tree(tree) {}
    virtual ~TextExporter() = default;
    TextExporter(const TextExporter&) = delete;
    TextExporter& operator=(const TextExporter&) = delete;

    // Writes beside the target and renames over it only when complete, so a failed export never
    // leaves half a file or destroys an existing one. Raises FileStreamError when the file cannot
    // be created and StreamError when it cannot be written.
    void exportTo(const QString& fileName);
    // Writes to a device that is already open for writing (standard output, a buffer).
    void exportTo(QIODevice& output);

    int32_t columnCount() const { return static_cast<int32_t>(m_columns.size()); }
    // The list's column index at export position i, or -1 when i is out of range.
    int32_t columnIndex(int32_t i) const;
    // The length in characters of the longest text (caption or cell) at position i, or 0. Measured
    // only for a format that pads its columns (measuresColumns).
    int32_t columnWidth(int32_t i) const;

protected:
    // Whether the format needs the column widths. Measuring produces every cell text a second time,
    // which doubles the cost of an export, so formats that do not pad skip it.
    virtual bool measuresColumns() const { return false; }

    virtual void beginHeader() = 0;
    virtual void writeHeaderCell(const QString& text, bool isFirst, bool isLast) = 0;
    virtual void endHeader() = 0;
    virtual void beginRows() = 0;
    virtual void beginRow() = 0;
    virtual void writeCell(const QString& text, bool isFirst, bool isLast) = 0;
    // A number, amount, date or rating cell, already written out as UTF-8 text of so many
    // characters. By default it goes to writeCell as a text.
    virtual void writeFormattedCell(QByteArrayView utf8, int32_t characters, bool isFirst, bool isLast);
    virtual void endRow() = 0;
    virtual void endRows() = 0;

    // Encode straight into the output buffer: an export of every player writes millions of cells.
    void writeText(QStringView text);
    void writeLine(QStringView text = {});
    // UTF-8 bytes as they are.
    void writeUtf8(QByteArrayView bytes);

    // Whether the cell being written shows text from the saved game.
    bool gameTextCell() const { return m_gameTextCell; }

private:
    void collectColumns();
    void measureColumns();
    void addColumn(const ExportColumn& column) { m_columns.push_back(column); }
    void setColumnWidth(int32_t i, int32_t width);
    void flush();
    // Writes rows of cells, columnCount() cells a row, in export column order.
    void writeRows(const std::vector<ExportCell>& cells, int32_t rows);
    // The cell's width in characters, as written.
    int32_t cellWidth(const ExportCell& cell) const;

    const ExportSource* m_tree;
    std::vector<ExportColumn> m_columns;
    std::vector<int32_t> m_columnWidths;
    QIODevice* m_output = nullptr;
    // Encoded text not yet written: the first m_pendingSize bytes of m_pending.
    std::vector<char> m_pending;
    size_t m_pendingSize = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    bool m_gameTextCell = false;
    ExportCell m_cell;
    CellFormatter::Formatted m_formatted;
    // Made for each export, so that it follows the user's locale of the moment.
    std::unique_ptr<CellFormatter> m_formatter;
};

// The text with every control character (below U+0020, and U+007F) written as a space: a name from
// a saved game must not clear a terminal or break a row. The text itself when it has none.
QString controlsAsSpaces(const QString& text);

// Characters as the reader counts them: a pair of UTF-16 surrogates is one character.
int32_t characterCount(const QString& text);

}  // namespace varrow
