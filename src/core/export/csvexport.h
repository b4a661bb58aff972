#pragma once

#include "core/export/textexporter.h"

namespace varrow {

// Comma-separated values: every field quoted (numbers too), a comma whatever the locale, the
// captions on the first line.
class CsvExport : public TextExporter {
public:
    using TextExporter::TextExporter;

protected:
    void beginHeader() override {}
    void writeHeaderCell(const QString& text, bool isFirst, bool isLast) override;
    void endHeader() override { writeLine(); }
    void beginRows() override {}
    void beginRow() override {}
    void writeCell(const QString& text, bool isFirst, bool isLast) override;
    void writeFormattedCell(QByteArrayView utf8, int32_t characters, bool isFirst, bool isLast) override;
    void endRow() override { writeLine(); }
    void endRows() override {}

private:
    void writeField(const QString& text, bool isLast);
};

}  // namespace varrow
