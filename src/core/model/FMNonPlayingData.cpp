/*
 * Loads 27 attribute bytes, stored as runs of 19 and 8 with 7 skipped bytes between them.
 */
#include "model/FMNonPlayingData.h"

#include "savefile/FMFileStream.h"

namespace varrow {

void TFMNonPlayingData::LoadFromStream(TFMFileStream& stream, int16_t version) {
    stream.Read(Values.data(), LeadingBytes);
    stream.Skip(7);
    stream.Read(Values.data() + LeadingBytes, TrailingBytes);
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

}  // namespace varrow
