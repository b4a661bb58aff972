/*
 * Writes the club, nation, competition and team records of the game database. Each writer puts out
 * its fields in a fixed order, with skipped bytes and arrays between them, and adds or drops
 * pieces by version. Clubs and nations share the transfer-info list and close with the team owner
 * part, while a team closes with its base part; these closing parts hold the row and unique ids.
 * No record stores its own length, so one wrong byte count shifts all that follows it.
 */
#include "WorldRecords.h"

#include "SkippedArrays.h"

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

const TransferInfoPayload* FindPayload(uint8_t type) {
    for (const TransferInfoPayload& payload : TransferInfoPayloads)
        if (payload.type == type) return &payload;
    // Types without a row, such as 2, have no payload.
    return nullptr;
}

void WriteNationNameList(ByteWriter& out, const std::vector<NationNameEntry>& entries, int16_t version) {
    out.U16(static_cast<uint16_t>(entries.size()));
    for (const NationNameEntry& entry : entries) {
        out.WStr(entry.a).WStr(entry.b).WStr(entry.c);
        out.Filler(7);
        // From version 240 on, 8 bytes follow the three strings instead of 7.
        if (version >= 240) out.Filler(1);
    }
}

}  // namespace

void WriteTransferInfos(ByteWriter& out, const TransferInfoBlock& block) {
    out.U16(static_cast<uint16_t>(block.entries.size()));
    for (const TransferInfoEntry& entry : block.entries) {
        out.U8(entry.type);
        const TransferInfoPayload* payload = FindPayload(entry.type);
        // The type byte is already out and makes up the whole entry.
        if (!payload) continue;
        // For type 3 the flag decides the size: with flag 0 the entry is 1 + 1 + 5 = 7 bytes,
        // otherwise the array stands between the flag and the 5 fixed bytes.
        if (payload->flaggedArray) {
            out.U8(entry.flag);
            if (entry.flag != 0) SkippedArray8(out, 4, entry.arrayCount);
        }
        out.Filler(payload->fixedBytes);
        // Type 9 has four strings, Transfer 0 to Transfer 3, after its 12 fixed bytes.
        for (int32_t i = 0; i < payload->wideStrings; ++i) out.WStr(QStringLiteral("Transfer %1").arg(i));
    }
}

void WriteTeamOwnerPart(ByteWriter& out, const TeamOwnerPart& part, int16_t version) {
    out.U8(part.teamContainerType);
    out.Filler(2);
    out.WStr(part.altName);
    out.WStr(part.name);
    SkippedArray8(out, 7, 2);
    out.RefList8(part.teams);
    SkippedArray8(out, 8, 1);
    if (version >= 212) out.Filler(17);
    out.S32(part.rowId).S32(part.uniqueId);
}

void WriteClub(ByteWriter& out, const ClubRecord& club, int16_t version) {
    // Record type 12 differs from the other club records by this 9-byte prefix alone.
    if (club.recordType == 12) out.Filler(9);
    out.Ref(club.nation);
    out.Filler(1);
    out.WStr(club.extraName1);
    out.Filler(1);
    out.WStr(club.extraName2);
    out.Filler(17);
    out.Ref(club.linkedPerson);
    out.Filler(5);
    out.RefList8(club.personListA);
    out.RefList8(club.personListB);
    out.U8(club.selector);
    // Selector 0 adds 4 bytes, or 5 from version 227. Selector 1 adds 438 and grows in steps:
    // version 220 gives 438 + 4 + 5 = 447, and version 234 gives 467. Other selectors add nothing.
    if (club.selector == 0) {
        out.Filler(4);
        if (version >= 227) out.Filler(1);
    } else if (club.selector == 1) {
        out.Filler(438);
        if (version >= 216) out.Filler(4);
        if (version >= 218) out.Filler(5);
        if (version >= 234) out.Filler(20);
    }
    out.S32(club.x);
    // The 13 bytes depend on x being other than 0, so a negative x brings them too.
    if (club.x != 0) out.Filler(13);
    SkippedArray16(out, 4, 3);
    WriteTransferInfos(out, club.transferInfos);
    SkippedArray8(out, 6, 2);
    out.Filler(12);
    SkippedArray16(out, 4, 1);
    SkippedArray8(out, 5, 3);
    SkippedArray8(out, 5, 4);
    // Before version 210 not even the flag byte is stored, and club.flag has no effect.
    if (version >= 210) {
        out.U8(club.flag);
        if (club.flag != 0) {
            out.Filler(10);
            SkippedArray8(out, 4, 2);
        }
    }
    WriteTeamOwnerPart(out, club.owner, version);
}

void WriteNation(ByteWriter& out, const NationRecord& nation, int16_t version) {
    out.Filler(61);
    if (version >= 219) out.Filler(4);
    SkippedArray8(out, 2, 3);
    SkippedArray8(out, 4, 1);
    SkippedArray8(out, 4, 2);
    SkippedArray16(out, 4, 2);
    // Twelve arrays in three groups of four; their counts run 0, 1, 2, 3 within a group, so a
    // reader meets empty arrays as well as filled ones.
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < 4; ++i) {
            out.Filler(2);
            SkippedArray8(out, 4, static_cast<uint8_t>(i));
        }
    }
    WriteTransferInfos(out, nation.transferInfos);
    if (version >= 215) SkippedArray16(out, 4, 3);
    // The first name list exists from version 224 and the second from 239, so between those
    // versions nation.secondNames is ignored.
    if (version >= 224) WriteNationNameList(out, nation.names, version);
    if (version >= 239) WriteNationNameList(out, nation.secondNames, version);
    out.Filler(4);
    out.U8(nation.groupMembership);
    out.Filler(17);
    SkippedArray8(out, 5, 2);
    WriteTeamOwnerPart(out, nation.owner, version);
}

void WriteCompetition(ByteWriter& out, const CompetitionRecord& competition, int16_t) {
    out.Filler(14);
    out.U8(competition.competitionType);
    out.Filler(1);
    // Type 4 is the one that carries its own names in the record; for other types both fields are
    // left out.
    if (competition.competitionType == 4) out.WStr(competition.name).WStr(competition.choiceName);
    out.Filler(4);
    out.Ref(competition.nation);
    out.Filler(13);
    out.S32(competition.rowId).S32(competition.uniqueId);
}

void WriteTeamBasePart(ByteWriter& out, const TeamBasePart& part, int16_t) {
    out.S8(part.teamType);
    out.U8(part.teamContainerType);
    out.Filler(1);
    out.Ref(part.owner);
    out.WStr(part.skippedString1);
    out.Filler(1);
    out.WStr(part.skippedString2);
    out.Filler(1);
    out.S32(part.rowId).S32(part.uniqueId);
}

void WriteTeam(ByteWriter& out, const TeamRecord& team, int16_t version) {
    // Record type 11 puts 13 skipped bytes and an array before the fields that all team records
    // share.
    if (team.recordType == 11) {
        out.Filler(13);
        SkippedArray8(out, 9, 2);
    }
    if (version > 200) out.Filler(1);
    out.Filler(1);
    out.U16(team.reputation);
    out.Filler(2);
    out.Ref(team.competition);
    out.Filler(12);
    out.Ref(team.linkedPerson);
    out.Filler(24);
    // The four version tests between the linked person and the lists work together: version 222
    // has 24 + 4 + 8 + 2 + 1 = 39 skipped bytes there, version 223 has 35.
    if (version < 223) out.Filler(4);
    out.Filler(8);
    if (version >= 209) out.Filler(2);
    if (version >= 205) out.Filler(1);
    out.RefList8(team.personListA);
    // This count is 16 bits wide, while the person lists on both sides of it have 8-bit counts.
    out.RefList16(team.members);
    out.RefList8(team.personListB);
    SkippedArray8(out, 4, 3);
    SkippedArray16(out, 12, 2);
    if (version >= 206) out.Filler(32);
    WriteTeamBasePart(out, team.base, version);
}

}  // namespace fmwriter
