/*
 * Reads a name's text, passes over six bytes and then reads the base part; the container makes
 * these records for record type 0 and raises an error for another type.
 */
#include "core/model/personname.h"

#include "core/io/filestream.h"
#include "core/records/corruptdata.h"

namespace varrow {

void PersonName::loadFromStream(FileStream& stream, int16_t version) {
    name = stream.readWideString();
    stream.skip(6);
    DatabaseRecord::loadFromStream(stream, version);
}

NameContainer::NameContainer() : TypedTable(QStringLiteral("Name"), QStringLiteral("TFMNameContainer")) {}

DatabaseRecord* NameContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    if (recordType != 0) raiseUnknownRecordType(kindWord(), recordType);
    return arena.create<PersonName>();
}

}  // namespace varrow
