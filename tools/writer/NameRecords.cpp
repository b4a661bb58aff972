/*
 * Writes a name record as its string, six skipped bytes and two ids, whatever the version.
 */
#include "NameRecords.h"

namespace fmwriter {

void WriteName(ByteWriter& out, const NameRecord& name, int16_t) {
    out.WStr(name.name);
    out.Filler(6);
    out.S32(name.rowId).S32(name.uniqueId);
}

}  // namespace fmwriter
