#include "ShortlistWriter.h"

#include "ByteWriter.h"

namespace fmwriter {

QByteArray ShortlistBytes(const ShortlistSpec& spec) {
    ByteWriter out;
    out.Bytes(spec.magic);
    out.U8(spec.markerByte);
    out.S32(spec.gameId);
    out.WStr(spec.name);
    out.S32(spec.storedCount.value_or(static_cast<int32_t>(spec.uniqueIds.size())));
    for (int32_t id : spec.uniqueIds) out.S32(id);
    if (spec.closingByte) out.U8(0);
    return out.Data();
}

}  // namespace fmwriter
