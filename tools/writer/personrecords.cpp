/*
 * Writes the body of a person record, whose make-up depends on the record type. Most types put
 * player, staff or manager parts in front of a common person part, while types 5, 6 and 7 have
 * short layouts of their own. All of the layouts end with the row id and unique id, apart from
 * type 3, which adds two bytes after them. The type byte is not written here, so the caller has to
 * supply it.
 */
#include "personrecords.h"

#include "skippedarrays.h"

namespace fmwriter {

namespace {

// Only an entry with this kind and the sub-kind below carries a nation; others get filler in its
// place.
constexpr uint8_t NationalityKind = 2;
constexpr uint8_t NationalitySubKind = 9;

void writeDate(ByteWriter& out, const StoredDate& date) {
    out.date(date.day, date.year);
}

void writeOtherNationalities(ByteWriter& out, const PersonRecord& person) {
    out.U8(person.otherNationsFlag);
    // A zero flag ends the block at once, without a count byte, even if the record lists other
    // nations.
    if (person.otherNationsFlag == 0) return;
    out.U8(static_cast<uint8_t>(person.otherNations.size()));
    for (const OtherNationalityEntry& entry : person.otherNations) {
        out.U8(entry.kind);
        // Every branch produces 8 bytes per entry: 1 + 7 here, 1 + 1 + 2 + 4 with a nation and 1 +
        // 1 + 6 without one.
        if (entry.kind != NationalityKind) {
            out.filler(7);
            continue;
        }
        out.U8(entry.subKind);
        if (entry.subKind == NationalitySubKind)
            out.filler(2).ref(entry.nation);
        else
            out.filler(6);
    }
}

void writeBasePair(ByteWriter& out, const PersonRecord& person) {
    out.S32(person.rowId).S32(person.uniqueId);
}

}  // namespace

void writePersonPart(ByteWriter& out, const PersonRecord& p, int16_t version) {
    out.ref(p.firstName);
    out.ref(p.secondName);
    out.ref(p.commonName);
    writeDate(out, p.dateOfBirth);
    out.filler(1);
    out.ref(p.nation);
    out.filler(4);
    out.U8(p.caps);
    out.U8(p.internationalGoals);
    out.filler(2);
    out.ref(p.otherTeam);
    out.U8(p.otherTeamValue);
    writeDate(out, p.otherTeamDate);
    out.ref(p.team);
    out.U8(p.teamValue);
    writeDate(out, p.dateJoinedClub);
    out.filler(1);
    out.ref(p.personData);
    out.filler(4);
    skippedArray8(out, 4, p.skippedArrayCount);
    out.filler(8);
    // Contracts, other nationalities and labels vary in length, so the fields after them have no
    // fixed offset and depend on these calls staying in order.
    writeContractList(out, p.contracts, version);
    writeSecondContractList(out, p.secondContracts, version);
    writeOtherNationalities(out, p);
    skippedArray16(out, 4, p.skippedWordArrayCount);
    out.U8(static_cast<uint8_t>(p.labels.size()));
    for (const QString& label : p.labels) out.wStr(label).filler(4);
    if (version >= 231) out.filler(4);
    // With the line above, the gap before the ids is 1 byte before version 231, 5 bytes for 231 to
    // 240 and 6 from 241.
    out.filler(version < 241 ? 1 : 2);
    writeBasePair(out, p);
}

void writePerson(ByteWriter& out, const PersonRecord& p, int16_t version) {
    switch (p.recordType) {
        case 1:
            writeStaffPart(out, p.staffPart);
            writePersonPart(out, p, version);
            break;
        case 2:
            writePlayerPart(out, p.playerPart, version);
            writePersonPart(out, p, version);
            break;
        // Both a player and a staff member: the player part comes first, and two extra bytes close
        // the record after the ids.
        case 3:
            writePlayerPart(out, p.playerPart, version);
            writeStaffPart(out, p.staffPart);
            writePersonPart(out, p, version);
            out.filler(2);
            break;
        case 4:
            out.filler(24);
            writePersonPart(out, p, version);
            break;
        case 5:
            out.wStr(p.retiredName);
            out.wStr(p.retiredOtherName);
            out.filler(2);
            if (version >= 241) out.filler(1);
            writeBasePair(out, p);
            break;
        case 6:
            out.filler(version <= 240 ? 1 : 2);
            writeBasePair(out, p);
            break;
        case 7:
            if (version < 237) {
                out.filler(6);
            } else {
                out.S32(p.virtualPlayerX);
                out.filler(5);
                // The sign of the value just written decides the length. With -1 at version 244, 4
                // + 5 + 4 + 1 = 14 bytes precede the ids; with 0 it is 10.
                if (version >= 238 && p.virtualPlayerX < 0) out.filler(4);
                if (version >= 241) out.filler(1);
            }
            writeBasePair(out, p);
            break;
        case 8:
            writePersonPart(out, p, version);
            break;
        case 9:
            // The manager prefix stands in front of the same staff and person parts that type 1
            // uses.
            writeHumanManagerPrefix(out, p.humanManager, version);
            writeStaffPart(out, p.staffPart);
            writePersonPart(out, p, version);
            break;
        // An unknown type adds no bytes at all, not even the ids.
        default:
            break;
    }
}

}  // namespace fmwriter
