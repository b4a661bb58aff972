/*
 * Reads each kind of people record in stored order: the parts special to the kind first, then the
 * shared person or base part. Unwanted data is skipped by its exact size, which may depend on the
 * version, since one byte too many or too few would shift all later reads. Linking follows the
 * same pattern, with each part given its own table before the person's references are resolved.
 */
#include "model/FMPersonKinds.h"

#include "model/FMHumanManagerPrefix.h"
#include "savefile/FMFileStream.h"

namespace varrow {

void TFMNonPlayer::LoadFromStream(TFMFileStream& s, int16_t version) {
    NonPlayerData->LoadFromStream(s, version);
    TFMPerson::LoadFromStream(s, version);
}

void TFMNonPlayer::ResolveReferences(const TFMPersonLinkTables& tables) {
    NonPlayerData->ResolveReferences(tables.nonPlayingData);
    TFMPerson::ResolveReferences(tables);
}

void TFMPlayer::LoadFromStream(TFMFileStream& s, int16_t version) {
    PlayerData->LoadFromStream(s, version);
    TFMPerson::LoadFromStream(s, version);
}

void TFMPlayer::ResolveReferences(const TFMPersonLinkTables& tables) {
    PlayerData->ResolveReferences(tables.playingData);
    TFMPerson::ResolveReferences(tables);
}

void TFMPlayerNonPlayer::LoadFromStream(TFMFileStream& s, int16_t version) {
    PlayerData->LoadFromStream(s, version);
    NonPlayerData->LoadFromStream(s, version);
    TFMPerson::LoadFromStream(s, version);
    // This kind has two more bytes behind the person part.
    s.Skip(2);
}

void TFMPlayerNonPlayer::ResolveReferences(const TFMPersonLinkTables& tables) {
    PlayerData->ResolveReferences(tables.playingData);
    NonPlayerData->ResolveReferences(tables.nonPlayingData);
    TFMPerson::ResolveReferences(tables);
}

void TFMOfficial::LoadFromStream(TFMFileStream& s, int16_t version) {
    s.Skip(24);
    TFMPerson::LoadFromStream(s, version);
}

void TFMHumanNonPlayer::LoadFromStream(TFMFileStream& s, int16_t version) {
    // Once the prefix is passed, the record reads like that of other staff.
    SkipHumanManagerPrefix(s, version);
    TFMNonPlayer::LoadFromStream(s, version);
}

void TFMRetiredPerson::LoadFromStream(TFMFileStream& s, int16_t version) {
    s.SkipWideString();
    s.SkipWideString();
    s.Skip(2);
    if (version >= 241) s.Skip(1);
    TFMDatabaseEntity::LoadFromStream(s, version);
}

void TFMVirtualNonPlayer::LoadFromStream(TFMFileStream& s, int16_t version) {
    s.Skip(version <= 240 ? 1 : 2);
    TFMDatabaseEntity::LoadFromStream(s, version);
}

void TFMVirtualPlayer::LoadFromStream(TFMFileStream& s, int16_t version) {
    if (version < 237) {
        s.Skip(6);
    } else {
        // The sign of this number decides whether four more bytes follow. At version 241, -1 makes
        // 4 + 5 + 4 + 1 = 14 bytes before the base part, and 0 makes 10.
        const int32_t x = s.ReadS32();
        s.Skip(5);
        if (version >= 238 && x < 0) s.Skip(4);
        if (version >= 241) s.Skip(1);
    }
    TFMDatabaseEntity::LoadFromStream(s, version);
}

}  // namespace varrow
