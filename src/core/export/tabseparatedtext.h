#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/export/exportsource.h"

namespace varrow {

// Some rows of the list as a spreadsheet pastes them into cells: the visible columns' captions on
// the first line, then one line a row, the cells separated by tabs, each line ended by a line feed.
// Control characters in a cell are spaces, and a name from the saved game that a spreadsheet would
// run as a formula starts with an apostrophe, as in the CSV export.
QString tabSeparatedText(const ExportSource& source, const std::vector<int32_t>& rows);

// Whether a spreadsheet would take the text for a formula.
bool startsLikeFormula(const QString& text);

}  // namespace varrow
