#pragma once

#include "export/TextExporter.h"

namespace varrow {

// An aligned plain-text table: every cell padded to its column's width, " | " between cells, and a
// line of dashes as long as every other line under the captions.
class TTXTExport : public TTextExporter {
public:
    using TTextExporter::TTextExporter;

protected:
    bool MeasuresColumns() const override { return true; }
    void BeginHeader() override { CurrentColumn = 0; }
    void WriteHeaderCell(const QString& text, bool isFirst, bool isLast) override;
    void EndHeader() override { WriteLine(); }
    void BeginRows() override;
    void BeginRow() override { CurrentColumn = 0; }
    void WriteCell(const QString& text, bool isFirst, bool isLast) override;
    void EndRow() override { WriteLine(); }
    void EndRows() override {}

private:
    void WritePadded(const QString& text, bool isLast);

    int32_t CurrentColumn = 0;
};

}  // namespace varrow
