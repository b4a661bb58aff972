/*
 * Reads the staff part of a person, holding its attribute record as a stored position until
 * ResolveReferences turns that into a pointer.
 */
#include "model/FMNonPlayerData.h"

#include "model/FMNonPlayingData.h"
#include "savefile/FMFileStream.h"

namespace varrow {

void TFMNonPlayerData::LoadFromStream(TFMFileStream& stream, int16_t) {
    for (int16_t& value : Values) value = stream.ReadS16();
    ByteValue = stream.ReadU8();
    stream.Skip(3);
    FNonPlayingDataIndex = stream.ReadS32();
}

void TFMNonPlayerData::ResolveReferences(const TFMNonPlayingDataContainer& nonPlayingData) {
    NonPlayingData = nonPlayingData.Get(FNonPlayingDataIndex);
}

}  // namespace varrow
