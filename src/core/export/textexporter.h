#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/export/cellformatter.h"
#include "core/export/encodedtext.h"
#include "core/export/exportsource.h"

class QIODevice;

namespace varrow {

// Where a cell goes in its row.
struct CellPlace {
    int32_t column = 0;  // the export position, 0 .. columnCount() - 1
    bool isFirst = false;
    bool isLast = false;
    // The cell shows text from the saved game (a name).
    bool gameText = false;
};

// Writes the result list, as the user sees it, in one text format: the visible columns in display
// order, a header line of captions, then every row. Subclasses supply the eight writing steps.
// Output is UTF-8 with CR LF line ends.
//
// Both processor cores write rows: each turns a block of rows into text of its own, and the blocks
// go out in display order. So the steps are const: a step writes to the text it is given and keeps
// nothing of one row for the next.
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

    virtual void beginHeader(EncodedText& out) const = 0;
    virtual void writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& place) const = 0;
    virtual void endHeader(EncodedText& out) const = 0;
    virtual void beginRows(EncodedText& out) const = 0;
    virtual void beginRow(EncodedText& out) const = 0;
    virtual void writeCell(EncodedText& out, const QString& text, const CellPlace& place) const = 0;
    // A number, amount, date or rating cell, already written out as UTF-8 text of so many
    // characters. By default it goes to writeCell as a text.
    virtual void writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t characters,
                                    const CellPlace& place) const;
    virtual void endRow(EncodedText& out) const = 0;
    virtual void endRows(EncodedText& out) const = 0;

private:
    // The cells of a block of rows, as one core fetches them.
    struct RowBlock;

    void collectColumns();
    void measureColumns();
    // The widest cell of each column in rows [first, end), in characters.
    std::vector<int32_t> measureRows(int32_t first, int32_t end, RowBlock& block) const;
    // The rows [first, end) as text, appended to out.
    void writeRows(int32_t first, int32_t end, RowBlock& block, EncodedText& out) const;
    // Every row, each core taking the next block not yet taken, written out in display order.
    void writeAllRows(QIODevice& output) const;
    // The cell's width in characters, as written.
    int32_t cellWidth(const ExportCell& cell, CellFormatter::Formatted& formatted) const;
    CellPlace place(int32_t i) const { return m_places[static_cast<size_t>(i)]; }
    // Writes the text to the device; raises StreamError when it cannot.
    static void write(QIODevice& output, const EncodedText& text);

    const ExportSource* m_tree;
    std::vector<ExportColumn> m_columns;
    std::vector<CellPlace> m_places;
    std::vector<int32_t> m_columnWidths;
    // Made for each export, so that it follows the user's locale of the moment.
    std::unique_ptr<CellFormatter> m_formatter;
};

// The text with every control character (below U+0020, and U+007F) written as a space: a name from
// a saved game must not clear a terminal or break a row. The text itself when it has none.
QString controlsAsSpaces(const QString& text);

// Characters as the reader counts them: a pair of UTF-16 surrogates is one character.
int32_t characterCount(const QString& text);

}  // namespace varrow
