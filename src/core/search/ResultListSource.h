#pragma once

#include "export/ExportSource.h"
#include "search/ColumnLayout.h"

namespace varrow {

class TVarrowSearch;

// The result list as an export source: the layout's visible columns under their titles, the rows in
// display order, each cell as the list shows it. Refers to both; neither is owned.
class TResultListSource : public IExportSource {
public:
    TResultListSource(const TVarrowSearch& search, const TColumnLayout& layout)
        : FSearch(search), FLayout(layout) {}

    std::vector<TExportColumn> VisibleColumns() const override;
    int32_t RowCount() const override;
    QString CellText(int32_t row, int32_t column) const override;

private:
    const TVarrowSearch& FSearch;
    const TColumnLayout& FLayout;
    // The last row asked for: the exporters walk the rows in order, cell by cell.
    mutable int32_t FLastRow = -1;
};

}  // namespace varrow
