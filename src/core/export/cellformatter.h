#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

#include "core/export/exportsource.h"

namespace varrow {

// Writes number, amount, date and rating cells as UTF-8, digit by digit, exactly as the list's cell
// texts read. The user's locale is asked for its separators once, when the formatter is made: an
// export of every player writes millions of cells.
class CellFormatter {
public:
    // A cell written out: its UTF-8 bytes and how many characters a reader counts in them.
    struct Formatted {
        char bytes[128];
        int32_t size = 0;
        int32_t characters = 0;
        QByteArrayView view() const { return QByteArrayView(bytes, size); }
    };

    CellFormatter();

    // Any cell but a text; a text cell gives no bytes.
    void format(const ExportCell& cell, Formatted& out) const;

private:
    void formatAmount(int64_t amount, Formatted& out) const;

    QByteArray m_groupSeparator;
    QByteArray m_negativeSign;
    QByteArray m_decimalPoint;
    // Whether the locale groups amounts in threes with plain digits, which this formatter writes
    // itself; any other locale's amounts are left to QLocale.
    bool m_plainGrouping = false;
    // Whether the separators and the minus sign are ASCII, so that every byte written is a character.
    bool m_asciiOnly = true;
};

}  // namespace varrow
