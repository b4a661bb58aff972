#pragma once

#include "core/export/textexporter.h"

namespace varrow {

// The address the footer of an exported page links to.
extern const QString VarrowWebSite;

// An HTML 4.01 page with one table: the captions as header cells, one row per player.
class HtmlExport : public TextExporter {
public:
    using TextExporter::TextExporter;

protected:
    void beginHeader() override;
    void writeHeaderCell(const QString& text, bool isFirst, bool isLast) override;
    void endHeader() override { writeLine(QStringLiteral("</tr>")); }
    void beginRows() override {}
    void beginRow() override { writeLine(QStringLiteral("<tr class=\"normal\">")); }
    void writeCell(const QString& text, bool isFirst, bool isLast) override;
    void writeFormattedCell(QByteArrayView utf8, int32_t characters, bool isFirst, bool isLast) override;
    void endRow() override { writeLine(QStringLiteral("</tr>")); }
    void endRows() override;
};

}  // namespace varrow
