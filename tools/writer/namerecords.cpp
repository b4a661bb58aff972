/*
 * Writes a name's text, filler and two ids, whatever the version.
 */
#include "namerecords.h"

namespace fmwriter {

void writeName(ByteWriter& out, const NameRecord& name, int16_t) {
    out.wStr(name.name);
    out.filler(6);
    out.S32(name.rowId).S32(name.uniqueId);
}

}  // namespace fmwriter
