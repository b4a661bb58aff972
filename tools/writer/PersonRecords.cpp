/*
 * Writes one person record, whose layout depends on its record type and on the game version.
 * WritePerson puts the player, staff or human-manager part first and then the common person part,
 * which holds references, dates, contracts and nationalities and closes with the row and unique
 * ids. Record types 5, 6 and 7 leave out the common part and use a short form that closes with the
 * same two ids. The record type itself is not written here.
 */
#include "PersonRecords.h"

#include "SkippedArrays.h"

namespace fmwriter {

namespace {

constexpr uint8_t NationalityKind = 2;
constexpr uint8_t NationalitySubKind = 9;

void WriteDate(ByteWriter& out, const StoredDate& date) {
    out.Date(date.day, date.year);
}

void WriteOtherNationalities(ByteWriter& out, const PersonRecord& person) {
    out.U8(person.otherNationsFlag);
    // A zero flag ends the block at once, without even a count byte.
    if (person.otherNationsFlag == 0) return;
    out.U8(static_cast<uint8_t>(person.otherNations.size()));
    for (const OtherNationalityEntry& entry : person.otherNations) {
        out.U8(entry.kind);
        // An entry takes 8 bytes on each path: here 1 + 7, below 1 + 1 + 2 + 4 with a nation
        // reference or 1 + 1 + 6 without one. A change to one filler has to keep that sum.
        if (entry.kind != NationalityKind) {
            out.Filler(7);
            continue;
        }
        out.U8(entry.subKind);
        if (entry.subKind == NationalitySubKind)
            out.Filler(2).Ref(entry.nation);
        else
            out.Filler(6);
    }
}

void WriteBasePair(ByteWriter& out, const PersonRecord& person) {
    out.S32(person.rowId).S32(person.uniqueId);
}

}  // namespace

void WritePersonPart(ByteWriter& out, const PersonRecord& p, int16_t version) {
    out.Ref(p.firstName);
    out.Ref(p.secondName);
    out.Ref(p.commonName);
    WriteDate(out, p.dateOfBirth);
    out.Filler(1);
    out.Ref(p.nation);
    out.Filler(4);
    out.U8(p.caps);
    out.U8(p.internationalGoals);
    out.Filler(2);
    out.Ref(p.otherTeam);
    out.U8(p.otherTeamValue);
    WriteDate(out, p.otherTeamDate);
    out.Ref(p.team);
    out.U8(p.teamValue);
    WriteDate(out, p.dateJoinedClub);
    out.Filler(1);
    out.Ref(p.personData);
    out.Filler(4);
    SkippedArray8(out, 4, p.skippedArrayCount);
    out.Filler(8);
    // Both contract lists vary in length with their contracts and the version, so what follows
    // them has no fixed position.
    WriteContractList(out, p.contracts, version);
    WriteSecondContractList(out, p.secondContracts, version);
    WriteOtherNationalities(out, p);
    SkippedArray16(out, 4, p.skippedWordArrayCount);
    out.U8(static_cast<uint8_t>(p.labels.size()));
    for (const QString& label : p.labels) out.WStr(label).Filler(4);
    if (version >= 231) out.Filler(4);
    // Together with the line above, this gives 1 byte up to version 230, 5 from 231 and 6 from
    // 241.
    out.Filler(version < 241 ? 1 : 2);
    WriteBasePair(out, p);
}

void WritePerson(ByteWriter& out, const PersonRecord& p, int16_t version) {
    switch (p.recordType) {
        case 1:
            WriteStaffPart(out, p.staffPart);
            WritePersonPart(out, p, version);
            break;
        case 2:
            WritePlayerPart(out, p.playerPart, version);
            WritePersonPart(out, p, version);
            break;
        case 3:
            // A person who is both player and staff: the player part comes first, and both stand
            // before the common part.
            WritePlayerPart(out, p.playerPart, version);
            WriteStaffPart(out, p.staffPart);
            WritePersonPart(out, p, version);
            // For this type the ids written by WritePersonPart are not the end of the record; two
            // more bytes follow.
            out.Filler(2);
            break;
        case 4:
            out.Filler(24);
            WritePersonPart(out, p, version);
            break;
        case 5:
            out.WStr(p.retiredName);
            out.WStr(p.retiredOtherName);
            out.Filler(2);
            if (version >= 241) out.Filler(1);
            WriteBasePair(out, p);
            break;
        case 6:
            out.Filler(version <= 240 ? 1 : 2);
            WriteBasePair(out, p);
            break;
        case 7:
            // Before version 237 the record is 6 skipped bytes and the ids, 14 bytes in all, and
            // virtualPlayerX is not stored.
            if (version < 237) {
                out.Filler(6);
            } else {
                out.S32(p.virtualPlayerX);
                out.Filler(5);
                // A negative value lengthens the record from version 238 on: at version 240 it
                // takes 4 + 5 + 4 + 8 = 21 bytes, against 17 for zero or more.
                if (version >= 238 && p.virtualPlayerX < 0) out.Filler(4);
                if (version >= 241) out.Filler(1);
            }
            WriteBasePair(out, p);
            break;
        case 8:
            WritePersonPart(out, p, version);
            break;
        case 9:
            WriteHumanManagerPrefix(out, p.humanManager, version);
            WriteStaffPart(out, p.staffPart);
            WritePersonPart(out, p, version);
            break;
        // An unknown record type writes nothing, not even the ids.
        default:
            break;
    }
}

}  // namespace fmwriter
