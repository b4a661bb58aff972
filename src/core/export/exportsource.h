#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace varrow {

struct ExportColumn {
    int32_t index;    // the list's column index (its place in the column table, not on screen)
    QString caption;  // the header text
    // The column shows text taken from the saved game (a name), as opposed to the program's own
    // texts and numbers: such a text is data and must never reach a spreadsheet as a formula.
    bool gameText = false;
};

// What a cell holds. Numbers, amounts, dates and ratings come as values, so that an exporter can
// write their digits straight into its output instead of building a text for every cell.
enum class ExportCellKind : uint8_t { Text, Number, Amount, Date, Rating };

struct ExportCell {
    ExportCellKind kind = ExportCellKind::Text;
    QString text;                     // Text
    int64_t number = 0;               // Number: plain digits; Amount: with the locale's separators
    QDate date;                       // Date: dd.mm.yyyy; a null date is an empty cell
    double rating = 0;                // Rating: "%.2f %" and the tag in brackets
    const char* ratingTag = nullptr;  // no tag: an empty cell
};

// The result list as the user sees it, for the exporters. Both the result list engine and the
// window's list provide it, so an export shows exactly what the list shows.
class ExportSource {
public:
    virtual ~ExportSource() = default;
    // Every visible column, in the order the user sees them (after any dragging).
    virtual std::vector<ExportColumn> visibleColumns() const = 0;
    virtual int32_t rowCount() const = 0;
    // The text of the row (in display order) under the column index; empty for a missing value.
    virtual QString cellText(int32_t row, int32_t column) const = 0;
    // The same cell as a value; written out it must read exactly as cellText. A source that knows no
    // better hands over the text.
    virtual void cellValue(int32_t row, int32_t column, ExportCell& cell) const {
        cell.kind = ExportCellKind::Text;
        cell.text = cellText(row, column);
    }
    // The cells of a row under the columns given, one a column, in their order. The exporters ask
    // for rows from two threads at once, so a source must only read here.
    virtual void rowValues(int32_t row, const std::vector<ExportColumn>& columns, ExportCell* cells) const {
        for (const ExportColumn& column : columns) cellValue(row, column.index, *cells++);
    }
};

}  // namespace varrow
