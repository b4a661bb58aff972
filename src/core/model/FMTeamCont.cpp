/*
 * Reads the part that club and nation records have in common, checks its type byte and later turns
 * the stored team positions into links. Loading has to come before ResolveReferences, which looks
 * the positions up in the team table. ResolveTeamCont makes the same club-or-nation choice for an
 * owner stored as a type and a position.
 */
#include "model/FMTeamCont.h"

#include "database/CorruptData.h"
#include "model/FMClub.h"
#include "model/FMNation.h"
#include "savefile/FMFileStream.h"

namespace varrow {

void TFMTeamCont::LoadFromStream(TFMFileStream& stream, int16_t version) {
    TeamContainerType = stream.ReadU8();
    // The game's own wording, whether the record is a club or a nation.
    if (TeamContainerType > TeamContainerNation)
        RaiseCorruptData(QStringLiteral("Club"), QStringLiteral("Team Type: "), TeamContainerType);
    stream.Skip(2);
    AltName = stream.ReadWideString();
    Name = stream.ReadWideString();
    stream.SkipByteCountedArray(7);
    Teams.LoadByteCounted(stream);
    stream.SkipByteCountedArray(8);
    if (version >= 212) stream.Skip(17);
    // The base part closes the record, so this call stays last.
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

void TFMTeamCont::ResolveReferences(const TFMTeamContainer& teams) {
    Teams.ConvertIndexes(teams);
}

TFMTeamCont* ResolveTeamCont(uint8_t teamContainerType, int32_t storedIndex, const TFMClubContainer& clubs,
                             const TFMNationContainer& nations) {
    if (teamContainerType == TeamContainerClub) return clubs.Get(storedIndex);
    if (teamContainerType == TeamContainerNation) return nations.Get(storedIndex);
    return nullptr;
}

}  // namespace varrow
