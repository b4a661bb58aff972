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
    void beginHeader(EncodedText& /*out*/) const override {}
    void writeHeaderCell(EncodedText& out, const QString& text, const CellPlace& place) const override;
    void endHeader(EncodedText& out) const override { out.line(); }
    void beginRows(EncodedText& out) const override;
    void beginRow(EncodedText& /*out*/) const override {}
    void writeCell(EncodedText& out, const QString& text, const CellPlace& place) const override;
    void writeFormattedCell(EncodedText& out, QByteArrayView utf8, int32_t characters,
                            const CellPlace& place) const override;
    void endRow(EncodedText& out) const override { out.line(); }
    void endRows(EncodedText& /*out*/) const override {}

private:
    void writePadded(EncodedText& out, const QString& text, const CellPlace& place) const;
    // Fills the cell up to its column's width, then the separator unless it is the last.
    void pad(EncodedText& out, int32_t characters, const CellPlace& place) const;
};

}  // namespace varrow
