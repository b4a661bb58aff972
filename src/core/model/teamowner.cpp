/*
 * Loads the fields that clubs and nations have in common, links their team lists, and finds the
 * owner a team refers to. Loading has to come before linking, which works on the indexes read from
 * the stream.
 */
#include "core/model/teamowner.h"

#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/nation.h"
#include "core/records/corruptdata.h"

namespace varrow {

void TeamOwner::loadFromStream(FileStream& stream, int16_t version) {
    teamContainerType = stream.readU8();
    // The game's own wording, whether the record is a club or a nation.
    if (teamContainerType > TeamContainerNation)
        raiseCorruptData(QStringLiteral("Club"), QStringLiteral("Team Type: "), teamContainerType);
    stream.skip(2);
    altName = stream.readWideString();
    name = stream.readWideString();
    stream.skipByteCountedArray(7);
    teams.loadByteCounted(stream);
    stream.skipByteCountedArray(8);
    // Records from version 212 on carry 17 more bytes here, ahead of the base record's data.
    if (version >= 212) stream.skip(17);
    DatabaseRecord::loadFromStream(stream, version);
}

void TeamOwner::resolveReferences(const TeamContainer& table) {
    teams.convertIndexes(table);
}

// The type picks the table in which storedIndex counts; any other type gives null, which
// TeamBase::name turns into an empty name.
TeamOwner* resolveTeamCont(uint8_t teamContainerType, int32_t storedIndex, const ClubContainer& clubs,
                           const NationContainer& nations) {
    if (teamContainerType == TeamContainerClub) return clubs.get(storedIndex);
    if (teamContainerType == TeamContainerNation) return nations.get(storedIndex);
    return nullptr;
}

}  // namespace varrow
