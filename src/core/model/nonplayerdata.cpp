/*
 * Reads a staff member's five 16-bit values, one byte and a stored table position, which
 * resolveReferences later turns into a link.
 */
#include "core/model/nonplayerdata.h"

#include "core/io/filestream.h"
#include "core/model/nonplayingdata.h"

namespace varrow {

void NonPlayerData::loadFromStream(FileStream& stream, int16_t) {
    for (int16_t& value : values) value = stream.readS16();
    byteValue = stream.readU8();
    stream.skip(3);
    nonPlayingData.setStored(stream.readS32());
}

void NonPlayerData::resolveReferences(const NonPlayingDataContainer& table) {
    nonPlayingData.link(table);
}

}  // namespace varrow
