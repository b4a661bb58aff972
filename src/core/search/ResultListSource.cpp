/*
 * Adapts the search and the layout to the export interface by forwarding each call, with one
 * prefetch per row change.
 */
#include "search/ResultListSource.h"

#include "search/VarrowSearch.h"

namespace varrow {

std::vector<TExportColumn> TResultListSource::VisibleColumns() const {
    std::vector<TExportColumn> columns;
    for (int32_t index : FLayout.VisibleColumns())
        columns.push_back({index, QString::fromLatin1(ResultColumn(index)->Title)});
    return columns;
}

int32_t TResultListSource::RowCount() const {
    return FSearch.Count();
}

QString TResultListSource::CellText(int32_t row, int32_t column) const {
    // Later cells of the same row skip the prefetch; starting at -1 makes row 0 trigger it.
    if (row != FLastRow) {
        FLastRow = row;
        FSearch.PrefetchAhead(row);
    }
    return FSearch.GetCellText(row, column);
}

}  // namespace varrow
