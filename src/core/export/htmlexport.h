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
    void beginHeader(EncodedText& out) const override;
    void writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& place) const override;
    void endHeader(EncodedText& out) const override { out.line(u"</tr>"); }
    void beginRows(EncodedText& /*out*/) const override {}
    void beginRow(EncodedText& out) const override { out.line(u"<tr class=\"normal\">"); }
    void writeCell(EncodedText& out, const QString& text, const CellPlace& place) const override;
    void writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t characters,
                            const CellPlace& place) const override;
    void endRow(EncodedText& out) const override { out.line(u"</tr>"); }
    void endRows(EncodedText& out) const override;
};

}  // namespace varrow
