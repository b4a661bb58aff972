#pragma once

#include <QString>
#include <memory>

#include "export/TextExporter.h"

namespace varrow {

// The exporter for a file extension (with its dot, any letter case): ".csv", ".txt", ".html" or
// ".htm"; nullptr for any other.
std::unique_ptr<TTextExporter> CreateExporter(const QString& extension, const IExportSource* tree);

// The Export command's work: picks the exporter by the file's extension and writes the file. Raises
// EVarrowError "Couldn't create an exporter for a file with the extension: <ext>" when there is none.
void ExportToFile(const IExportSource& tree, const QString& fileName);

}  // namespace varrow
