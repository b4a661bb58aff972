/*
 * Reads and links the kinds of people record. Each load reads its parts in the order they lie in
 * the stream, with the base load after the bytes that precede it, so the order of calls is the
 * record's layout. Linking hands each part the table it needs, then the person part links its own
 * references.
 */
#include "core/model/personkinds.h"

#include "core/io/filestream.h"
#include "core/model/humanmanagerprefix.h"

namespace varrow {

namespace {

// With rescaleLater set the part is only linked here, and rescalePending has to run on it before
// its attributes are used.
void linkPlayerData(PlayerData& part, const PersonLinkTables& tables) {
    if (tables.rescaleLater)
        part.linkPlayingData(tables.playingData);
    else
        part.resolveReferences(tables.playingData, tables.gameVersion);
}

}  // namespace

void NonPlayer::loadFromStream(FileStream& s, int16_t version) {
    m_nonPlayerData.loadFromStream(s, version);
    Person::loadFromStream(s, version);
}

void NonPlayer::resolveReferences(const PersonLinkTables& tables) {
    m_nonPlayerData.resolveReferences(tables.nonPlayingData);
    Person::resolveReferences(tables);
}

void Player::loadFromStream(FileStream& s, int16_t version) {
    m_playerData.loadFromStream(s, version);
    Person::loadFromStream(s, version);
}

void Player::resolveReferences(const PersonLinkTables& tables) {
    linkPlayerData(m_playerData, tables);
    Person::resolveReferences(tables);
}

void PlayerNonPlayer::loadFromStream(FileStream& s, int16_t version) {
    m_playerData.loadFromStream(s, version);
    m_nonPlayerData.loadFromStream(s, version);
    Person::loadFromStream(s, version);
    // These two bytes follow the person part; left unread, they would shift the next record.
    s.skip(2);
}

void PlayerNonPlayer::resolveReferences(const PersonLinkTables& tables) {
    linkPlayerData(m_playerData, tables);
    m_nonPlayerData.resolveReferences(tables.nonPlayingData);
    Person::resolveReferences(tables);
}

void Official::loadFromStream(FileStream& s, int16_t version) {
    s.skip(24);
    Person::loadFromStream(s, version);
}

void HumanNonPlayer::loadFromStream(FileStream& s, int16_t version) {
    skipHumanManagerPrefix(s, version);
    NonPlayer::loadFromStream(s, version);
}

void RetiredPerson::loadFromStream(FileStream& s, int16_t version) {
    s.skipWideString();
    s.skipWideString();
    s.skip(2);
    if (version >= 241) s.skip(1);
    DatabaseRecord::loadFromStream(s, version);
}

void VirtualNonPlayer::loadFromStream(FileStream& s, int16_t version) {
    s.skip(version <= 240 ? 1 : 2);
    DatabaseRecord::loadFromStream(s, version);
}

void VirtualPlayer::loadFromStream(FileStream& s, int16_t version) {
    if (version < 237) {
        s.skip(6);
    } else {
        const int32_t x = s.readS32();
        s.skip(5);
        // At version 241, x = -1 means 5 + 4 + 1 bytes are skipped after x, while x = 0 means 5 +
        // 1.
        if (version >= 238 && x < 0) s.skip(4);
        if (version >= 241) s.skip(1);
    }
    DatabaseRecord::loadFromStream(s, version);
}

}  // namespace varrow
