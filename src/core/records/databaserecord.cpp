/*
 * Reads eight bytes, row id before unique id, whatever the version.
 */
#include "core/records/databaserecord.h"

#include "core/io/filestream.h"

namespace varrow {

void DatabaseRecord::loadFromStream(FileStream& stream, int16_t) {
    rowID = stream.readS32();
    uniqueID = stream.readS32();
}

}  // namespace varrow
