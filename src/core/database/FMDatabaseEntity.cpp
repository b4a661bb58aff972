/*
 * Takes eight bytes, row id before unique id, whatever the version.
 */
#include "database/FMDatabaseEntity.h"

#include "savefile/FMFileStream.h"

namespace varrow {

void TFMDatabaseEntity::LoadFromStream(TFMFileStream& stream, int16_t) {
    RowID = stream.ReadS32();
    UniqueID = stream.ReadS32();
}

}  // namespace varrow
