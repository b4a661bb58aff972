#include "core/export/textexporter.h"

#include <QIODevice>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>

#include "core/base/errors.h"
#include "core/io/outputfile.h"

namespace varrow {

namespace {

constexpr qsizetype BufferSize = 64 * 1024;
// Rows whose cells are fetched in one go while the rows before them are written.
constexpr int32_t BlockRows = 1024;

[[noreturn]] void raiseWriteError(const QIODevice& output) {
    throw StreamError(QStringLiteral("Stream write error\r\n") + output.errorString());
}

}  // namespace

int32_t characterCount(const QString& text) {
    int32_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    return count;
}

QString controlsAsSpaces(const QString& text) {
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    if (std::none_of(text.begin(), text.end(), isControl)) return text;
    QString safe = text;
    std::replace_if(safe.begin(), safe.end(), isControl, QLatin1Char(' '));
    return safe;
}

int32_t TextExporter::columnIndex(int32_t i) const {
    return i >= 0 && i < columnCount() ? m_columns[static_cast<size_t>(i)].index : -1;
}

int32_t TextExporter::columnWidth(int32_t i) const {
    return i >= 0 && i < static_cast<int32_t>(m_columnWidths.size()) ? m_columnWidths[static_cast<size_t>(i)]
                                                                     : 0;
}

void TextExporter::setColumnWidth(int32_t i, int32_t width) {
    if (i < 0) return;
    if (static_cast<size_t>(i) >= m_columnWidths.size()) m_columnWidths.resize(static_cast<size_t>(i) + 1);
    m_columnWidths[static_cast<size_t>(i)] = width;
}

void TextExporter::collectColumns() {
    for (const ExportColumn& column : m_tree->visibleColumns()) addColumn(column);
}

int32_t TextExporter::cellWidth(const ExportCell& cell) const {
    if (cell.kind == ExportCellKind::Text) return characterCount(cell.text);
    CellFormatter::Formatted formatted;
    m_formatter->format(cell, formatted);
    return formatted.characters;
}

void TextExporter::measureColumns() {
    for (int32_t i = 0; i < columnCount(); ++i) setColumnWidth(i, characterCount(m_columns[i].caption));
    const int32_t rows = m_tree->rowCount();
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t i = 0; i < columnCount(); ++i) {
            m_tree->cellValue(row, columnIndex(i), m_cell);
            setColumnWidth(i, std::max(columnWidth(i), cellWidth(m_cell)));
        }
}

void TextExporter::exportTo(const QString& fileName) {
    if (!m_tree) return;
    OutputFile file(fileName);
    file.open();
    try {
        exportTo(file.device());
    } catch (const StreamError&) {
        const QString reason = failureReason(file.device(), errno);
        throw WriteError(writeFailedMessage(fileName, reason), reason);
    }
    file.commit();
}

void TextExporter::exportTo(QIODevice& output) {
    if (!m_tree) return;
    m_columns.clear();
    m_columnWidths.clear();
    m_output = &output;
    m_pending.resize(BufferSize);
    m_pendingSize = 0;
    m_formatter = std::make_unique<CellFormatter>();

    collectColumns();
    if (measuresColumns()) measureColumns();
    const int32_t last = columnCount() - 1;

    beginHeader();
    for (int32_t i = 0; i <= last; ++i) writeHeaderCell(m_columns[i].caption, i == 0, i == last);
    endHeader();

    beginRows();
    // The cells of the next block of rows are fetched on the other processor core while this block
    // is written; the rows still go out one after another, in display order.
    const int32_t rows = m_tree->rowCount();
    const auto fetch = [this](int32_t first, int32_t end, std::vector<ExportCell> cells) {
        cells.resize(static_cast<size_t>(end - first) * m_columns.size());
        auto cell = cells.begin();
        for (int32_t row = first; row < end; ++row)
            for (const ExportColumn& column : m_columns) m_tree->cellValue(row, column.index, *cell++);
        return cells;
    };
    // Two blocks of cells take turns: the one just written is filled again with the rows after the
    // next. A fresh block for every 1024 rows of 107 columns would be megabytes of new pages each time.
    std::vector<ExportCell> cells;
    std::vector<ExportCell> written;
    std::future<std::vector<ExportCell>> next;
    for (int32_t first = 0; first < rows; first += BlockRows) {
        const int32_t end = std::min(rows, first + BlockRows);
        cells = next.valid() ? next.get() : fetch(first, end, std::move(cells));
        if (end < rows)
            next = std::async(std::launch::async, fetch, end, std::min(rows, end + BlockRows),
                              std::move(written));
        writeRows(cells, end - first);
        written = std::move(cells);
    }
    endRows();
    flush();
    m_output = nullptr;
}

void TextExporter::writeRows(const std::vector<ExportCell>& cells, int32_t rows) {
    const int32_t last = columnCount() - 1;
    auto cell = cells.begin();
    for (int32_t row = 0; row < rows; ++row) {
        beginRow();
        for (int32_t i = 0; i <= last; ++i, ++cell) {
            m_gameTextCell = m_columns[i].gameText;
            if (cell->kind == ExportCellKind::Text) {
                writeCell(cell->text, i == 0, i == last);
            } else {
                m_formatter->format(*cell, m_formatted);
                writeFormattedCell(m_formatted.view(), m_formatted.characters, i == 0, i == last);
            }
        }
        m_gameTextCell = false;
        endRow();
    }
}

void TextExporter::writeText(QStringView text) {
    const auto needed = static_cast<size_t>(m_encoder.requiredSpace(text.size()));
    if (m_pendingSize + needed > m_pending.size()) {
        flush();
        if (needed > m_pending.size()) m_pending.resize(needed);
    }
    char* end = m_encoder.appendToBuffer(m_pending.data() + m_pendingSize, text);
    m_pendingSize = static_cast<size_t>(end - m_pending.data());
}

void TextExporter::writeUtf8(QByteArrayView bytes) {
    const auto size = static_cast<size_t>(bytes.size());
    if (m_pendingSize + size > m_pending.size()) {
        flush();
        if (size > m_pending.size()) m_pending.resize(size);
    }
    char* out = m_pending.data() + m_pendingSize;
    // Most pieces are a cell's few digits or a quote: a plain loop costs less than a call.
    if (size <= 16)
        for (size_t i = 0; i < size; ++i) out[i] = bytes.data()[i];
    else
        std::memcpy(out, bytes.data(), size);
    m_pendingSize += size;
}

void TextExporter::writeFormattedCell(QByteArrayView utf8, int32_t /*characters*/, bool isFirst,
                                      bool isLast) {
    writeCell(QString::fromUtf8(utf8), isFirst, isLast);
}

void TextExporter::writeLine(QStringView text) {
    writeText(text);
    writeText(u"\r\n");
}

void TextExporter::flush() {
    if (m_pendingSize == 0) return;
    const auto size = static_cast<qint64>(m_pendingSize);
    if (m_output->write(m_pending.data(), size) != size) raiseWriteError(*m_output);
    m_pendingSize = 0;
}

}  // namespace varrow
