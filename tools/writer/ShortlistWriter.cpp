/*
 * Serialises a shortlist from a layout that can also describe malformed files.
 */
#include "ShortlistWriter.h"

#include "ByteWriter.h"

namespace fmwriter {

QByteArray ShortlistBytes(const ShortlistRecord& layout) {
    ByteWriter out;
    out.Bytes(layout.magic);
    out.U8(layout.markerByte);
    out.S32(layout.gameId);
    out.WStr(layout.name);
    // A storedCount overrides the real count: 5 with three ids writes 5, yet three ids follow.
    out.S32(layout.storedCount.value_or(static_cast<int32_t>(layout.uniqueIds.size())));
    for (int32_t id : layout.uniqueIds) out.S32(id);
    if (layout.closingByte) out.U8(0);
    return out.Data();
}

}  // namespace fmwriter
