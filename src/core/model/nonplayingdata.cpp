/*
 * Loads the attributes as two runs of 19 and 8 bytes and closes the 7-byte gap between them, so
 * values[19] is the first byte after the gap.
 */
#include "core/model/nonplayingdata.h"

#include "core/io/filestream.h"

namespace varrow {

void NonPlayingData::loadFromStream(FileStream& stream, int16_t version) {
    stream.read(values.data(), leadingBytes);
    stream.skip(7);
    stream.read(values.data() + leadingBytes, trailingBytes);
    DatabaseRecord::loadFromStream(stream, version);
}

}  // namespace varrow
