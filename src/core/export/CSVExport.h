#pragma once

#include "export/TextExporter.h"

namespace varrow {

// Comma-separated values: every field quoted (numbers too), a comma whatever the locale, the
// captions on the first line.
class TCSVExport : public TTextExporter {
public:
    using TTextExporter::TTextExporter;

protected:
    void BeginHeader() override {}
    void WriteHeaderCell(const QString& text, bool isFirst, bool isLast) override;
    void EndHeader() override { WriteLine(); }
    void BeginRows() override {}
    void BeginRow() override {}
    void WriteCell(const QString& text, bool isFirst, bool isLast) override;
    void EndRow() override { WriteLine(); }
    void EndRows() override {}

private:
    void WriteField(const QString& text, bool isLast);
};

}  // namespace varrow
