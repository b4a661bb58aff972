#pragma once

#include "core/export/textexporter.h"

namespace varrow {

// An aligned plain-text table: every cell padded to its column's width, " | " between cells, and a
// line of dashes as long as every other line under the captions.
class TxtExport : public TextExporter {
public:
    using TextExporter::TextExporter;

protected:
    bool measuresColumns() const override { return true; }
    void beginHeader() override { currentColumn = 0; }
    void writeHeaderCell(const QString& text, bool isFirst, bool isLast) override;
    void endHeader() override { writeLine(); }
    void beginRows() override;
    void beginRow() override { currentColumn = 0; }
    void writeCell(const QString& text, bool isFirst, bool isLast) override;
    void writeFormattedCell(QByteArrayView utf8, int32_t characters, bool isFirst, bool isLast) override;
    void endRow() override { writeLine(); }
    void endRows() override {}

private:
    void writePadded(const QString& text, bool isLast);
    void pad(int32_t characters, bool isLast);

    int32_t currentColumn = 0;
};

}  // namespace varrow
