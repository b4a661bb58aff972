/*
 * Reads competition records and links each to its nation. Names are in the stream for one
 * competition type only, so the type byte has to be read before them; the stored nation position
 * turns into a pointer later, in convertIndexes.
 */
#include "core/model/competition.h"

#include "core/io/filestream.h"
#include "core/model/nation.h"
#include "core/records/corruptdata.h"

namespace varrow {

void Competition::loadFromStream(FileStream& stream, int16_t version) {
    stream.skip(14);
    competitionType = stream.readU8();
    stream.skip(1);
    // For other types both names stay empty and the next bytes already belong to the fixed part.
    if (competitionType == namedCompetitionType) {
        name = stream.readWideString();
        choiceName = stream.readWideString();
    }
    stream.skip(4);
    nationIndex = stream.readS32();
    stream.skip(13);
    DatabaseRecord::loadFromStream(stream, version);
}

void Competition::resolveReferences(const NationContainer& nations) {
    nation = nations.get(nationIndex);
}

CompetitionContainer::CompetitionContainer()
    : TypedTable(QStringLiteral("Competition"), QStringLiteral("TFMCompetitionContainer")) {}

DatabaseRecord* CompetitionContainer::createEntity(uint8_t recordType, RecordArena& arena) {
    if (recordType != 0) raiseUnknownRecordType(kindWord(), recordType);
    return arena.create<Competition>();
}

void CompetitionContainer::convertIndexes(const NationContainer& nations) {
    convertEach(kindWord(), [&](DatabaseRecord& record) {
        static_cast<Competition&>(record).resolveReferences(nations);
    });
}

}  // namespace varrow
