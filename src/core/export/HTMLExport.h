#pragma once

#include "export/TextExporter.h"

namespace varrow {

// The address the footer of an exported page links to.
extern const QString VarrowWebSite;

// An HTML 4.01 page with one table: the captions as header cells, one row per player.
class THTMLExport : public TTextExporter {
public:
    using TTextExporter::TTextExporter;

protected:
    void BeginHeader() override;
    void WriteHeaderCell(const QString& text, bool isFirst, bool isLast) override;
    void EndHeader() override { WriteLine(QStringLiteral("</tr>")); }
    void BeginRows() override {}
    void BeginRow() override { WriteLine(QStringLiteral("<tr class=\"normal\">")); }
    void WriteCell(const QString& text, bool isFirst, bool isLast) override;
    void EndRow() override { WriteLine(QStringLiteral("</tr>")); }
    void EndRows() override;
};

}  // namespace varrow
