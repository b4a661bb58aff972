/*
 * Loads competitions from the saved game and afterwards links each to its nation. The position
 * read into NationIndex stays a number until ConvertIndexes looks it up in the nations table.
 */
#include "model/FMCompetition.h"

#include "database/CorruptData.h"
#include "model/FMNation.h"
#include "savefile/FMFileStream.h"

namespace varrow {

void TFMCompetition::LoadFromStream(TFMFileStream& stream, int16_t version) {
    stream.Skip(14);
    CompetitionType = stream.ReadU8();
    stream.Skip(1);
    // The two strings are present in the stream only for this type. Reading them for another would
    // consume the bytes of the following fields; there both names stay empty.
    if (CompetitionType == NamedCompetitionType) {
        Name = stream.ReadWideString();
        ChoiceName = stream.ReadWideString();
    }
    stream.Skip(4);
    NationIndex = stream.ReadS32();
    stream.Skip(13);
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

void TFMCompetition::ResolveReferences(const TFMNationContainer& nations) {
    Nation = nations.Get(NationIndex);
}

TFMCompetitionContainer::TFMCompetitionContainer()
    : TFMTable(QStringLiteral("Competition"), QStringLiteral("TFMCompetitionContainer")) {}

std::unique_ptr<TFMDatabaseEntity> TFMCompetitionContainer::CreateEntity(uint8_t recordType) {
    if (recordType != 0) RaiseUnknownRecordType(KindWord(), recordType);
    return std::make_unique<TFMCompetition>();
}

void TFMCompetitionContainer::ConvertIndexes(const TFMNationContainer& nations) {
    ConvertEach(KindWord(), [&](TFMDatabaseEntity& record) {
        // Safe as a static cast, since CreateEntity builds only TFMCompetition.
        static_cast<TFMCompetition&>(record).ResolveReferences(nations);
    });
}

}  // namespace varrow
