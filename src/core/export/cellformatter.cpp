/*
 * Writes number, amount, date and rating cells into a fixed buffer as UTF-8 and counts their
 * characters. The constructor reads the default locale's marks and compares the grouping done here
 * with QLocale's own; the result decides whether formatAmount builds amounts itself or asks
 * QLocale. format chooses the layout by the cell's kind, and the append helpers cut whatever
 * exceeds the buffer.
 */
#include "core/export/cellformatter.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "core/base/twodecimals.h"

namespace varrow {

namespace {

void append(CellFormatter::Formatted& out, QByteArrayView bytes) {
    // Only the bytes that still fit are copied and the rest is dropped: with 120 of 128 bytes
    // used, a 10-byte piece adds 8.
    const auto size = static_cast<int32_t>(std::min<qsizetype>(bytes.size(), sizeof out.bytes - out.size));
    if (size > 0) std::memcpy(out.bytes + out.size, bytes.data(), static_cast<size_t>(size));
    out.size += size;
}

void append(CellFormatter::Formatted& out, char c) {
    if (out.size < static_cast<int32_t>(sizeof out.bytes)) out.bytes[out.size++] = c;
}

// Characters as a reader counts them: every UTF-8 byte that does not continue a sequence.
int32_t countCharacters(const CellFormatter::Formatted& out) {
    int32_t count = 0;
    // UTF-8 continuation bytes have the bit form 10xxxxxx, so the mask gives 0x80 for them alone.
    // The two bytes of "é" count once, by the first.
    for (int32_t i = 0; i < out.size; ++i)
        if ((static_cast<unsigned char>(out.bytes[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// Needs a value from 0 to 99, which days and months keep to: 7 gives "07".
void appendTwoDigits(CellFormatter::Formatted& out, int value) {
    append(out, static_cast<char>('0' + value / 10));
    append(out, static_cast<char>('0' + value % 10));
}

}  // namespace

CellFormatter::CellFormatter() {
    const QLocale locale;
    // If the locale is set to omit separators, m_groupSeparator stays empty and the grouping code
    // writes bare digits.
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator))
        m_groupSeparator = locale.groupSeparator().toUtf8();
    m_negativeSign = locale.negativeSign().toUtf8();
    m_decimalPoint = locale.decimalPoint().toUtf8();

    // Trust the simple grouping only where it gives what the locale itself writes.
    m_plainGrouping = true;
    // The probes mix lengths with and without separators, both signs and the 32-bit limits. 1000
    // would show a locale that starts grouping only at longer numbers, 1234567 one whose groups
    // are not all threes, and 0 one with other digits.
    constexpr int64_t probes[] = {0,
                                  7,
                                  -7,
                                  999,
                                  1000,
                                  -1000,
                                  123456,
                                  1234567,
                                  -7654321,
                                  1000000000,
                                  -99999999,
                                  std::numeric_limits<int32_t>::max(),
                                  std::numeric_limits<int32_t>::min()};
    for (int64_t probe : probes) {
        Formatted mine;
        // m_plainGrouping has to be true by now: otherwise formatAmount would ask QLocale and the
        // test would compare QLocale with itself.
        formatAmount(probe, mine);
        if (mine.view() != QByteArrayView(locale.toString(static_cast<qlonglong>(probe)).toUtf8())) {
            m_plainGrouping = false;
            break;
        }
    }
    const auto ascii = [](const QByteArray& bytes) {
        return std::all_of(bytes.begin(), bytes.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Also false when amounts are left to QLocale, as their text may hold other characters; format
    // then counts them.
    m_asciiOnly =
        m_plainGrouping && ascii(m_groupSeparator) && ascii(m_negativeSign) && ascii(m_decimalPoint);
}

void CellFormatter::formatAmount(int64_t amount, Formatted& out) const {
    if (!m_plainGrouping) {
        append(out, QLocale().toString(static_cast<qlonglong>(amount)).toUtf8());
        return;
    }
    if (amount < 0) append(out, m_negativeSign);
    // The magnitude as unsigned, so that the smallest value has one too.
    const uint64_t magnitude =
        amount < 0 ? uint64_t{0} - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    // A 64-bit magnitude has at most 20 decimal digits, so the conversion always fits.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto length = static_cast<int>(end - digits);
    const auto separatorSize = static_cast<int>(m_groupSeparator.size());
    // A number needs (length - 1) / 3 separators: 2 for 7 digits, none for 3. Checking the whole
    // size once lets the code below copy without testing for room at each step.
    if (out.size + length + (length - 1) / 3 * separatorSize > static_cast<int>(sizeof out.bytes)) {
        // Only a separator of many bytes could come here: one byte at a time, cut at the end.
        for (int i = 0; i < length; ++i) {
            // length - i digits are still to come, so 1234567 gets separators before the 2 and the
            // 5.
            if (i > 0 && (length - i) % 3 == 0) append(out, m_groupSeparator);
            append(out, digits[i]);
        }
        return;
    }
    // The digits before the first separator, then a separator before each three.
    char* next = out.bytes + out.size;
    // The head takes one to three digits so that a multiple of three remains, which keeps the
    // reads of i + 1 and i + 2 below inside the number. Seven digits give 6 % 3 + 1 = 1, as in 1
    // 234 567; six give 5 % 3 + 1 = 3.
    const int head = (length - 1) % 3 + 1;
    std::memcpy(next, digits, static_cast<size_t>(head));
    next += head;
    for (int i = head; i < length; i += 3) {
        if (separatorSize == 1) {
            *next++ = m_groupSeparator[0];
        } else {
            std::memcpy(next, m_groupSeparator.constData(), static_cast<size_t>(separatorSize));
            next += separatorSize;
        }
        next[0] = digits[i];
        next[1] = digits[i + 1];
        next[2] = digits[i + 2];
        next += 3;
    }
    out.size = static_cast<int32_t>(next - out.bytes);
}

void CellFormatter::format(const ExportCell& cell, Formatted& out) const {
    // The caller may pass the same object for cell after cell, so the old bytes are dropped first.
    // A text, an invalid date or a rating without a tag then comes out empty.
    out.size = 0;
    switch (cell.kind) {
        case ExportCellKind::Text:
            break;
        case ExportCellKind::Number:
            // Plain digits and a minus sign, one byte each: nothing to count.
            out.size = static_cast<int32_t>(
                std::to_chars(out.bytes, out.bytes + sizeof out.bytes, cell.number).ptr - out.bytes);
            out.characters = out.size;
            return;
        case ExportCellKind::Amount:
            formatAmount(cell.number, out);
            break;
        case ExportCellKind::Date: {
            if (!cell.date.isValid()) break;
            int year = 0, month = 0, day = 0;
            cell.date.getDate(&year, &month, &day);
            appendTwoDigits(out, day);
            append(out, '.');
            appendTwoDigits(out, month);
            append(out, '.');
            // The sign is written apart from the digits so that the padding zeros fall between
            // them: year -44 gives "-0044" and 476 gives "0476".
            if (year < 0) append(out, '-');
            char digits[12];
            const char* end =
                std::to_chars(digits, digits + sizeof digits, year < 0 ? -int64_t{year} : int64_t{year}).ptr;
            for (auto length = end - digits; length < 4; ++length) append(out, '0');
            append(out, QByteArrayView(digits, end - digits));
            break;
        }
        case ExportCellKind::Rating: {
            if (!cell.ratingTag) break;
            char digits[TwoDecimalsRoom];
            const char* end = writeTwoDecimals(cell.rating, digits);
            // The point is swapped for the locale's mark, which may take several bytes: digits
            // "12.50" with a decimal comma and the tag "A" end as "12,50 % (A)".
            for (const char* c = digits; c != end; ++c) {
                if (*c == '.')
                    append(out, m_decimalPoint);
                else
                    append(out, *c);
            }
            append(out, QByteArrayView(" % ("));
            append(out, QByteArrayView(cell.ratingTag));
            append(out, ')');
            break;
        }
    }
    // Digits, tags and the locale's marks: one byte a character unless a mark is not ASCII.
    out.characters = m_asciiOnly ? out.size : countCharacters(out);
}

}  // namespace varrow
