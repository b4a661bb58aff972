/*
 * Reads the eight attribute bytes in enum order, then the base part after them.
 */
#include "core/model/persondata.h"

#include "core/io/filestream.h"

namespace varrow {

void PersonData::loadFromStream(FileStream& stream, int16_t version) {
    stream.read(values.data(), PersonAttributeCount);
    DatabaseRecord::loadFromStream(stream, version);
}

}  // namespace varrow
