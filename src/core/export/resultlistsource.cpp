#include "core/export/resultlistsource.h"

#include "core/search/resultlist.h"

namespace varrow {

std::vector<ExportColumn> ResultListSource::visibleColumns() const {
    std::vector<ExportColumn> columns;
    for (int32_t index : m_layout.visibleColumns())
        columns.push_back({index, QString::fromLatin1(resultColumn(index)->title)});
    return columns;
}

int32_t ResultListSource::rowCount() const {
    return m_search.count();
}

QString ResultListSource::cellText(int32_t row, int32_t column) const {
    if (row != m_lastRow) {
        m_lastRow = row;
        m_search.prefetchAhead(row);
    }
    return m_search.cellText(row, column);
}

}  // namespace varrow
