/*
 * Writes the bodies of club, nation, competition and team records into a ByteWriter. Fields with a
 * value come from the record, and filler keeps the width of the rest, so the order and size of
 * each write are the layout itself. Version checks add or drop bytes at fixed places. Clubs and
 * nations share the transfer-info block and end with the team-owner part, while teams end with the
 * team-base part. The type byte is not written here, though clubs and teams look at recordType to
 * choose their leading bytes.
 */
#include "worldrecords.h"

#include "skippedarrays.h"

namespace fmwriter {

namespace {

// Payload of each transfer-info entry type that has one: an optional flagged array (flag byte, and
// when it is not 0 a byte-counted array of 4-byte elements), then fixed bytes, then wide strings.
struct TransferInfoPayload {
    uint8_t type;
    bool flaggedArray;
    int32_t fixedBytes;
    int32_t wideStrings;
};

// clang-format off
constexpr TransferInfoPayload TransferInfoPayloads[] = {
    {0,  false, 5,  0},
    {1,  false, 1,  0},
    {3,  true,  5,  0},
    {4,  false, 16, 0},
    {5,  false, 10, 0},
    {6,  false, 15, 0},
    {7,  false, 12, 0},
    {8,  false, 1,  0},
    {9,  false, 12, 4},
    {10, false, 13, 0},
    {11, false, 1,  0},
    {12, false, 12, 0},
    {13, false, 5,  0},
    {14, false, 5,  0},
};
// clang-format on

const TransferInfoPayload* findPayload(uint8_t type) {
    // Null means that the type has no payload, which writeTransferInfos relies on to stop after
    // the type byte.
    for (const TransferInfoPayload& payload : TransferInfoPayloads)
        if (payload.type == type) return &payload;
    return nullptr;
}

// Each entry has 7 bytes after its strings, or 8 from version 240 on. Both name lists of a nation
// use this layout.
void writeNationNameList(ByteWriter& out, const std::vector<NationNameEntry>& entries, int16_t version) {
    out.U16(static_cast<uint16_t>(entries.size()));
    for (const NationNameEntry& entry : entries) {
        out.wStr(entry.a).wStr(entry.b).wStr(entry.c);
        out.filler(7);
        if (version >= 240) out.filler(1);
    }
}

}  // namespace

void writeTransferInfos(ByteWriter& out, const TransferInfoBlock& block) {
    // The count is 16 bits wide, so a block must hold no more than 65535 entries.
    out.U16(static_cast<uint16_t>(block.entries.size()));
    for (const TransferInfoEntry& entry : block.entries) {
        out.U8(entry.type);
        const TransferInfoPayload* payload = findPayload(entry.type);
        if (!payload) continue;
        if (payload->flaggedArray) {
            out.U8(entry.flag);
            // A zero flag leaves out the array's count byte too. Type 3 with two elements takes 1
            // + 1 + 1 + 8 + 5 = 16 bytes, and with flag 0 only 7.
            if (entry.flag != 0) skippedArray8(out, 4, entry.arrayCount);
        }
        out.filler(payload->fixedBytes);
        for (int32_t i = 0; i < payload->wideStrings; ++i) out.wStr(QStringLiteral("Transfer %1").arg(i));
    }
}

void writeTeamOwnerPart(ByteWriter& out, const TeamOwnerPart& part, int16_t version) {
    out.U8(part.teamContainerType);
    out.filler(2);
    out.wStr(part.altName);
    out.wStr(part.name);
    skippedArray8(out, 7, 2);
    out.refList8(part.teams);
    skippedArray8(out, 8, 1);
    if (version >= 212) out.filler(17);
    out.S32(part.rowId).S32(part.uniqueId);
}

void writeClub(ByteWriter& out, const ClubRecord& club, int16_t version) {
    // This must agree with the type byte already written in front of the body, because that byte
    // announces the 9 extra bytes.
    if (club.recordType == 12) out.filler(9);
    out.ref(club.nation);
    out.filler(1);
    out.wStr(club.extraName1);
    out.filler(1);
    out.wStr(club.extraName2);
    out.filler(17);
    out.ref(club.linkedPerson);
    out.filler(5);
    out.refList8(club.personListA);
    out.refList8(club.personListB);
    out.U8(club.selector);
    // The selector decides how much follows: 4 or 5 bytes for 0, and 438 growing to 467 at version
    // 234 for 1. Any other value adds nothing.
    if (club.selector == 0) {
        out.filler(4);
        if (version >= 227) out.filler(1);
    } else if (club.selector == 1) {
        out.filler(438);
        if (version >= 216) out.filler(4);
        if (version >= 218) out.filler(5);
        if (version >= 234) out.filler(20);
    }
    out.S32(club.x);
    // A zero x ends the field here; any other value, negative ones included, brings 13 more bytes.
    if (club.x != 0) out.filler(13);
    skippedArray16(out, 4, 3);
    writeTransferInfos(out, club.transferInfos);
    skippedArray8(out, 6, 2);
    out.filler(12);
    skippedArray16(out, 4, 1);
    skippedArray8(out, 5, 3);
    skippedArray8(out, 5, 4);
    // Below version 210 even the flag byte is absent, so club.flag has no effect there.
    if (version >= 210) {
        out.U8(club.flag);
        if (club.flag != 0) {
            out.filler(10);
            skippedArray8(out, 4, 2);
        }
    }
    writeTeamOwnerPart(out, club.owner, version);
}

void writeNation(ByteWriter& out, const NationRecord& nation, int16_t version) {
    out.filler(61);
    if (version >= 219) out.filler(4);
    skippedArray8(out, 2, 3);
    skippedArray8(out, 4, 1);
    skippedArray8(out, 4, 2);
    skippedArray16(out, 4, 2);
    // Twelve small arrays, with counts running from 0 to 3 in each group so that the empty case is
    // covered. A group takes 4 × 2 filler bytes, 4 count bytes and 24 bytes of elements, 36 in
    // all.
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < 4; ++i) {
            out.filler(2);
            skippedArray8(out, 4, static_cast<uint8_t>(i));
        }
    }
    writeTransferInfos(out, nation.transferInfos);
    if (version >= 215) skippedArray16(out, 4, 3);
    // The second list follows directly on the first, so from version 239 on both are present, even
    // when empty, as a bare count.
    if (version >= 224) writeNationNameList(out, nation.names, version);
    if (version >= 239) writeNationNameList(out, nation.secondNames, version);
    out.filler(4);
    out.U8(nation.groupMembership);
    out.filler(17);
    skippedArray8(out, 5, 2);
    writeTeamOwnerPart(out, nation.owner, version);
}

// The layout is the same for every version. The unnamed parameter stays because writeTable passes
// a version to each body writer.
void writeCompetition(ByteWriter& out, const CompetitionRecord& competition, int16_t) {
    out.filler(14);
    out.U8(competition.competitionType);
    out.filler(1);
    // Other competition types have no strings at all here, not empty ones.
    if (competition.competitionType == 4) out.wStr(competition.name).wStr(competition.choiceName);
    out.filler(4);
    out.ref(competition.nation);
    out.filler(13);
    out.S32(competition.rowId).S32(competition.uniqueId);
}

void writeTeamBasePart(ByteWriter& out, const TeamBasePart& part, int16_t) {
    out.S8(part.teamType);
    out.U8(part.teamContainerType);
    out.filler(1);
    out.ref(part.owner);
    out.wStr(part.skippedString1);
    out.filler(1);
    out.wStr(part.skippedString2);
    out.filler(1);
    out.S32(part.rowId).S32(part.uniqueId);
}

void writeTeam(ByteWriter& out, const TeamRecord& team, int16_t version) {
    if (team.recordType == 11) {
        // The array takes a count byte and 18 bytes, so a type 11 body starts with 32 extra bytes.
        out.filler(13);
        skippedArray8(out, 9, 2);
    }
    if (version > 200) out.filler(1);
    out.filler(1);
    out.U16(team.reputation);
    out.filler(2);
    out.ref(team.competition);
    out.filler(12);
    out.ref(team.linkedPerson);
    out.filler(24);
    // The one place where a newer version is shorter: these 4 bytes are gone from 223 on.
    if (version < 223) out.filler(4);
    out.filler(8);
    if (version >= 209) out.filler(2);
    if (version >= 205) out.filler(1);
    out.refList8(team.personListA);
    out.refList16(team.members);
    out.refList8(team.personListB);
    skippedArray8(out, 4, 3);
    skippedArray16(out, 12, 2);
    if (version >= 206) out.filler(32);
    writeTeamBasePart(out, team.base, version);
}

}  // namespace fmwriter
