/*
 * Reads the eight attribute bytes in one block, then the base fields after them.
 */
#include "model/FMPersonData.h"

#include "savefile/FMFileStream.h"

namespace varrow {

void TFMPersonData::LoadFromStream(TFMFileStream& stream, int16_t version) {
    stream.Read(Values.data(), PersonAttributeCount);
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

}  // namespace varrow
