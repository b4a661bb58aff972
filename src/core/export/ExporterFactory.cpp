/*
 * Chooses a text exporter by a file name's extension and runs it. ExportToFile takes the extension
 * from the name, CreateExporter looks it up in a table that pairs extensions with creating
 * functions, and the exporter found writes the file. The caller keeps ownership of the list.
 */
#include "export/ExporterFactory.h"

#include "export/CSVExport.h"
#include "export/FileExtension.h"
#include "export/HTMLExport.h"
#include "export/TXTExport.h"
#include "savefile/LoadErrors.h"

namespace varrow {

namespace {

template <class T>
std::unique_ptr<TTextExporter> Make(const IExportSource* tree) {
    return std::make_unique<T>(tree);
}

struct TExporterKind {
    const char* Extension;
    std::unique_ptr<TTextExporter> (*Create)(const IExportSource*);
};

// clang-format off
const TExporterKind ExporterKinds[] = {
    {".csv",  Make<TCSVExport>},
    {".txt",  Make<TTXTExport>},
    {".html", Make<THTMLExport>},
    {".htm",  Make<THTMLExport>},
};
// clang-format on

}  // namespace

std::unique_ptr<TTextExporter> CreateExporter(const QString& extension, const IExportSource* tree) {
    // The table holds lower-case extensions, so ".CSV" has to be lowered to match ".csv".
    const QString lower = extension.toLower();
    for (const TExporterKind& kind : ExporterKinds)
        if (lower == QLatin1String(kind.Extension)) return kind.Create(tree);
    return nullptr;
}

void ExportToFile(const IExportSource& tree, const QString& fileName) {
    const QString extension = FileExtension(fileName);
    const std::unique_ptr<TTextExporter> exporter = CreateExporter(extension, &tree);
    // An unknown extension throws before Export opens anything, so no file is created or replaced.
    if (!exporter)
        throw EVarrowError(QStringLiteral("Couldn't create an exporter for a file with the extension: ") +
                           extension);
    exporter->Export(fileName);
}

}  // namespace varrow
