#pragma once

#include <QString>
#include <memory>

#include "core/export/textexporter.h"

namespace varrow {

// The exporter for a file extension (with its dot, any letter case): ".csv", ".txt", ".html" or
// ".htm"; nullptr for any other.
std::unique_ptr<TextExporter> createExporter(const QString& extension, const ExportSource* tree);

// The Export command's work: picks the exporter by the file's extension and writes the file. Raises
// VarrowError "Couldn't create an exporter for a file with the extension: <ext>" when there is none.
void exportToFile(const ExportSource& tree, const QString& fileName);

}  // namespace varrow
