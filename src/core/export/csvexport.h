#pragma once

#include "core/export/textexporter.h"

namespace varrow {

// Comma-separated values: every field quoted (numbers too), a comma whatever the locale, the
// captions on the first line.
class CsvExport : public TextExporter {
public:
    using TextExporter::TextExporter;

protected:
    void beginHeader(EncodedText& /*out*/) const override {}
    void writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& place) const override;
    void endHeader(EncodedText& out) const override { out.line(); }
    void beginRows(EncodedText& /*out*/) const override {}
    void beginRow(EncodedText& /*out*/) const override {}
    void writeCell(EncodedText& out, const QString& text, const CellPlace& place) const override;
    void writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t characters,
                            const CellPlace& place) const override;
    void endRow(EncodedText& out) const override { out.line(); }
    void endRows(EncodedText& /*out*/) const override {}

private:
    static void writeField(EncodedText& out, const QString& text, bool isLast);
};

}  // namespace varrow
