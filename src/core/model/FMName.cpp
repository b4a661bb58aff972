/*
 * Loads name records, keeping the text and skipping 6 bytes before the common entity part, and
 * creates them for their table.
 */
#include "model/FMName.h"

#include "database/CorruptData.h"
#include "savefile/FMFileStream.h"

namespace varrow {

void TFMName::LoadFromStream(TFMFileStream& stream, int16_t version) {
    Name = stream.ReadWideString();
    stream.Skip(6);
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

TFMNameContainer::TFMNameContainer() : TFMTable(QStringLiteral("Name"), QStringLiteral("TFMNameContainer")) {}

std::unique_ptr<TFMDatabaseEntity> TFMNameContainer::CreateEntity(uint8_t recordType) {
    // Names have one record type, 0; anything else raises.
    if (recordType != 0) RaiseUnknownRecordType(KindWord(), recordType);
    return std::make_unique<TFMName>();
}

}  // namespace varrow
