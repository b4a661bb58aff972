/*
 * Lays out a shortlist file field by field in one pass.
 */
#include "shortlistwriter.h"

#include "bytewriter.h"

namespace fmwriter {

QByteArray shortlistBytes(const ShortlistRecord& layout) {
    ByteWriter out;
    out.bytes(layout.magic);
    out.U8(layout.markerByte);
    out.S32(layout.gameId);
    out.wStr(layout.name);
    // An override changes only this number; the ids written below stay the same.
    out.S32(layout.storedCount.value_or(static_cast<int32_t>(layout.uniqueIds.size())));
    for (int32_t id : layout.uniqueIds) out.S32(id);
    if (layout.closingByte) out.U8(0);
    return out.data();
}

}  // namespace fmwriter
