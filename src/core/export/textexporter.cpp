/*
 * Runs an export from collecting the columns to the last byte on the device. Columns and places
 * are gathered first, widths are measured if the format pads, and then header, rows and footer go
 * out in that order, with the subclass steps supplying the text. Rows are produced by the calling
 * thread and one helper, which share the columns, places, widths and formatter; these are set
 * before the helper starts and only read while it runs. Exporting to a file wraps exporting to a
 * device and commits the file once that has returned.
 */
#include "core/export/textexporter.h"

#include <QIODevice>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <thread>

#include "core/base/errors.h"
#include "core/io/outputfile.h"

namespace varrow {

namespace {

// Rows a core writes in one go before it takes the next block.
constexpr int32_t BlockRows = 1024;
// Blocks written but not yet sent out, so neither core waits for the other's block to finish.
constexpr int32_t RingBlocks = 4;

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

void TextExporter::collectColumns() {
    m_columns = m_tree->visibleColumns();
    // Cleared because an exporter can run more than once. With three columns the places are 0
    // (first), 1 and 2 (last); a single column is both first and last.
    m_places.clear();
    const auto count = static_cast<int32_t>(m_columns.size());
    for (int32_t i = 0; i < count; ++i)
        m_places.push_back({i, i == 0, i == count - 1, m_columns[static_cast<size_t>(i)].gameText});
}

// Working memory for one thread at a time: the cells of the current row, the last formatted value
// and the text of the block. Keeping it between rows and blocks saves allocating it again.
struct TextExporter::RowBlock {
    std::vector<ExportCell> cells;
    CellFormatter::Formatted formatted;
    EncodedText text;
};

int32_t TextExporter::cellWidth(const ExportCell& cell, CellFormatter::Formatted& formatted) const {
    if (cell.kind == ExportCellKind::Text) return characterCount(cell.text);
    // Measures the formatted text that writeRows will later produce from the same formatter, so
    // the padding fits what is written.
    m_formatter->format(cell, formatted);
    return formatted.characters;
}

std::vector<int32_t> TextExporter::measureRows(int32_t first, int32_t end, RowBlock& block) const {
    // Starts at 0, so an empty range gives widths that never win the later maximum.
    std::vector<int32_t> widths(m_columns.size(), 0);
    block.cells.resize(m_columns.size());
    for (int32_t row = first; row < end; ++row) {
        m_tree->rowValues(row, m_columns, block.cells.data());
        for (size_t i = 0; i < m_columns.size(); ++i)
            widths[i] = std::max(widths[i], cellWidth(block.cells[i], block.formatted));
    }
    return widths;
}

void TextExporter::measureColumns() {
    m_columnWidths.resize(m_columns.size());
    // The captions set the minimum width, which also covers a list without rows.
    for (size_t i = 0; i < m_columns.size(); ++i) m_columnWidths[i] = characterCount(m_columns[i].caption);
    // The two halves of the rows side by side.
    const int32_t rows = m_tree->rowCount();
    // With 5 rows the calling thread measures rows 0 and 1 and the other thread rows 2 to 4. With
    // one row the first half is empty.
    const int32_t middle = rows / 2;
    RowBlock firstHalf;
    RowBlock secondHalf;
    // Each half has its own block and returns its own widths, so no lock is needed. If measuring
    // the first half throws, the future's destructor waits for the thread before the locals it
    // refers to go away.
    auto second = std::async(std::launch::async, [&] { return measureRows(middle, rows, secondHalf); });
    const std::vector<int32_t> first = measureRows(0, middle, firstHalf);
    const std::vector<int32_t> rest = second.get();
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columnWidths[i] = std::max({m_columnWidths[i], first[i], rest[i]});
}

void TextExporter::exportTo(const QString& fileName) {
    if (!m_tree) return;
    OutputFile file(fileName);
    file.open();
    try {
        // A write failure is raised again with the file name and the reason. Any exception skips
        // the commit below, which is what puts the finished file in place.
        exportTo(file.device());
    } catch (const StreamError&) {
        const QString reason = failureReason(file.device(), errno);
        throw WriteError(writeFailedMessage(fileName, reason), reason);
    }
    file.commit();
}

void TextExporter::exportTo(QIODevice& output) {
    if (!m_tree) return;
    m_columnWidths.clear();
    // Must exist before the columns are measured, since cellWidth already formats with it.
    m_formatter = std::make_unique<CellFormatter>();

    // Has to come before measuring and writing, as both go through the collected columns and their
    // places.
    collectColumns();
    if (measuresColumns()) measureColumns();

    EncodedText text;
    beginHeader(text);
    for (int32_t i = 0; i < columnCount(); ++i) writeHeaderCell(text, m_columns[i].caption, place(i));
    endHeader(text);
    beginRows(text);
    // The header goes to the device before any row block, and writeAllRows returns only when the
    // last block is out, so the footer written afterwards comes last.
    write(output, text);
    writeAllRows(output);
    text.clear();
    endRows(text);
    write(output, text);
}

void TextExporter::writeAllRows(QIODevice& output) const {
    // Both cores take the next block of rows not yet taken and write it into a slot of a small ring;
    // this thread also sends the finished blocks out in display order. The helper stays for the
    // whole export, and a slot's memory is used again for a later block: a fresh one for every 1024
    // rows of 107 columns would be megabytes of new pages each time.
    const int32_t rows = m_tree->rowCount();
    // Rounded up so that a partly filled last block counts: 2500 rows give 3523 / 1024 = 3 blocks,
    // the last with 452 rows. No rows give no blocks.
    const int32_t blocks = (rows + BlockRows - 1) / BlockRows;
    // A slot holds one block's rows as text until they are sent out.
    struct Slot {
        RowBlock rows;
        bool finished = false;
    };
    // Declared before the helper along with the other shared state, so all of it outlives the
    // thread that refers to it. The counters, flags and error are changed under the mutex.
    std::array<Slot, RingBlocks> ring;
    int32_t taken = 0;
    int32_t written = 0;
    bool stopped = false;
    std::exception_ptr helperError;
    std::mutex mutex;
    std::condition_variable changed;

    // Under the lock: the next block whose slot is free, or -1 when none is yet.
    const auto takeBlock = [&]() -> int32_t {
        // Blocks from written up to taken occupy slots, at most four at once. With written at 2
        // and taken at 6, blocks 2 to 5 fill the ring, and block 6 must wait until block 2 is out
        // because both use slot 2.
        if (taken == blocks || taken == written + RingBlocks) return -1;
        return taken++;
    };
    const auto fillBlock = [&](int32_t block) {
        Slot& slot = ring[static_cast<size_t>(block % RingBlocks)];
        const int32_t first = block * BlockRows;
        // Done without the lock, so both threads can produce text at once. The slot belongs to the
        // thread that took the block until finished is set.
        writeRows(first, std::min(rows, first + BlockRows), slot.rows, slot.rows.text);
        const std::lock_guard lock(mutex);
        slot.finished = true;
        changed.notify_all();
    };

    std::jthread helper([&] {
        try {
            for (;;) {
                int32_t block = -1;
                {
                    std::unique_lock lock(mutex);
                    // The condition itself takes a block when one is free. Stopped is tested first
                    // so that no block is taken after a stop, and the last test ends the wait when
                    // all blocks are taken.
                    changed.wait(lock,
                                 [&] { return stopped || (block = takeBlock()) >= 0 || taken == blocks; });
                    // Still -1 means that the export was stopped or no blocks are left, so the
                    // helper ends.
                    if (block < 0) return;
                }
                fillBlock(block);
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            // An exception must not leave the thread function, as that would terminate the
            // program. It is kept for the calling thread, which is woken to rethrow it.
            helperError = std::current_exception();
            changed.notify_all();
        }
    });
    // A failed write ends the helper before the ring it writes into goes away.
    const auto stopHelper = qScopeGuard([&] {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
            changed.notify_all();
        }
        helper.join();
    });

    // Only this thread changes written, so it may read it here without the lock.
    while (written < blocks) {
        Slot& next = ring[static_cast<size_t>(written % RingBlocks)];
        int32_t block = -1;
        {
            std::unique_lock lock(mutex);
            // A finished block is preferred to taking a new one, so output goes out early and its
            // slot becomes free. This thread takes a block itself when the next one to send is not
            // ready.
            changed.wait(lock, [&] { return helperError || next.finished || (block = takeBlock()) >= 0; });
            if (helperError) std::rethrow_exception(helperError);
        }
        if (block >= 0) {
            fillBlock(block);
            // The block just filled may not be the next in display order, so the loop checks again
            // before sending anything.
            continue;
        }
        // Safe to read without the lock: a finished slot is not filled again until written moves
        // on.
        write(output, next.rows.text);
        const std::lock_guard lock(mutex);
        // Reset together with the step of written, under one lock. Otherwise the block that uses
        // this slot next would look finished before it was filled, and the old rows would be sent
        // twice.
        next.finished = false;
        ++written;
        changed.notify_all();
    }
}

void TextExporter::writeRows(int32_t first, int32_t end, RowBlock& block, EncodedText& out) const {
    // The text still holds the slot's earlier block, which has already been sent.
    out.clear();
    const size_t columns = m_columns.size();
    block.cells.resize(columns);
    for (int32_t row = first; row < end; ++row) {
        m_tree->rowValues(row, m_columns, block.cells.data());
        beginRow(out);
        for (size_t i = 0; i < columns; ++i) {
            const ExportCell& cell = block.cells[i];
            const CellPlace where = place(static_cast<int32_t>(i));
            // Texts go straight to the format's step; other kinds are first turned into UTF-8,
            // which a format may copy without building a string.
            if (cell.kind == ExportCellKind::Text) {
                writeCell(out, cell.text, where);
            } else {
                m_formatter->format(cell, block.formatted);
                writeFormattedCell(out, block.formatted.view(), block.formatted.characters, where);
            }
        }
        endRow(out);
    }
}

void TextExporter::writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t /*characters*/,
                                      const CellPlace& place) const {
    // Lets a format that has no use for the bytes or their count get by with writeCell alone.
    writeCell(out, QString::fromUtf8(utf8), place);
}

void TextExporter::write(QIODevice& output, const EncodedText& text) {
    const auto size = static_cast<qint64>(text.size());
    // An empty text is skipped, and a write that takes fewer bytes than given counts as a failure.
    if (size > 0 && output.write(text.data(), size) != size) raiseWriteError(output);
}

}  // namespace varrow
