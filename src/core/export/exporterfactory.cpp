/*
 * Turns a file name into a written export: the extension selects a row of a fixed table, and the
 * function in that row builds the exporter, which is run once and then destroyed. A caller that
 * already has an open output can stop after the lookup and run the exporter itself.
 */
#include "core/export/exporterfactory.h"

#include "core/base/errors.h"
#include "core/base/fileextension.h"
#include "core/export/csvexport.h"
#include "core/export/htmlexport.h"
#include "core/export/txtexport.h"

namespace varrow {

namespace {

template <class T>
std::unique_ptr<TextExporter> make(const ExportSource* tree) {
    return std::make_unique<T>(tree);
}

struct ExporterKind {
    // Must be lower case and include the dot, because the lookup lowers only the caller's
    // extension before comparing.
    const char* extension;
    std::unique_ptr<TextExporter> (*create)(const ExportSource*);
};

// clang-format off
const ExporterKind ExporterKinds[] = {
    {".csv",  make<CsvExport>},
    {".txt",  make<TxtExport>},
    {".html", make<HtmlExport>},
    {".htm",  make<HtmlExport>},
};
// clang-format on

}  // namespace

std::unique_ptr<TextExporter> createExporter(const QString& extension, const ExportSource* tree) {
    const QString lower = extension.toLower();
    for (const ExporterKind& kind : ExporterKinds)
        if (lower == QLatin1String(kind.extension)) return kind.create(tree);
    return nullptr;
}

void exportToFile(const ExportSource& tree, const QString& fileName) {
    const QString extension = fileExtension(fileName);
    const std::unique_ptr<TextExporter> exporter = createExporter(extension, &tree);
    // Checked before the exporter is given the file name, so an unknown extension creates and
    // replaces nothing.
    if (!exporter)
        throw VarrowError(QStringLiteral("Couldn't create an exporter for a file with the extension: ") +
                          extension);
    exporter->exportTo(fileName);
}

}  // namespace varrow
