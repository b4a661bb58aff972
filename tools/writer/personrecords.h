#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "bytewriter.h"
#include "contractrecords.h"
#include "humanmanagerrecords.h"
#include "persondatarecords.h"
#include "tablewriter.h"

namespace fmwriter {

struct StoredDate {
    uint16_t day = 0;
    uint16_t year = 1900;
};

// One entry of the other-nationalities block. Only kind 2 with sub-kind 9 carries a nation; every
// entry takes 8 bytes whatever its kind, the rest being filler.
struct OtherNationalityEntry {
    uint8_t kind = 2;
    uint8_t subKind = 9;
    int32_t nation = 0;
};

// One record of the people table. recordType picks the layout:
//   1 staff part, person part               2 player part, person part
//   3 player part, staff part, person part and 2 bytes after the base pair
//   4 24 bytes, person part                 8 person part
//   9 human-manager prefix, staff part, person part
//   5, 6, 7 placeholders holding little more than the base pair
// A type that names no kind writes nothing after its type byte.
struct PersonRecord {
    uint8_t recordType = 2;

    // The person part.
    int32_t firstName = 0;
    int32_t secondName = 0;
    int32_t commonName = -1;
    StoredDate dateOfBirth{120, 1980};
    int32_t nation = 0;
    uint8_t caps = 0;
    uint8_t internationalGoals = 0;
    int32_t otherTeam = -1;
    uint8_t otherTeamValue = 0;
    StoredDate otherTeamDate{};
    int32_t team = -1;
    uint8_t teamValue = 0;
    StoredDate dateJoinedClub{200, 2003};
    int32_t personData = 0;
    uint8_t skippedArrayCount = 1;  // 4-byte elements after the person-data reference
    std::vector<ContractRecord> contracts;
    std::vector<ContractRecord> secondContracts;
    uint8_t otherNationsFlag = 0;  // when 0 the entries below are not written
    std::vector<OtherNationalityEntry> otherNations;
    uint16_t skippedWordArrayCount = 2;  // 4-byte elements after the other nationalities
    // Then a uint8 count of entries, each a wide string and 4 bytes.
    std::vector<QString> labels = {QStringLiteral("Label")};
    int32_t rowId = 0;
    int32_t uniqueId = 0;

    PlayerPartRecord playerPart;            // types 2 and 3
    StaffPartRecord staffPart;              // types 1, 3 and 9
    HumanManagerPrefixRecord humanManager;  // type 9

    // Type 5: two wide strings.
    QString retiredName = QStringLiteral("Retired");
    QString retiredOtherName = QStringLiteral("Ret");
    // Type 7 from version 237 on: a negative X adds 4 bytes from version 238 on.
    int32_t virtualPlayerX = 0;
};

// The part every person of types 1 to 4, 8 and 9 ends with, up to and including the base pair.
void writePersonPart(ByteWriter& out, const PersonRecord& person, int16_t version);

// The record's whole layout for its type, without the type byte.
void writePerson(ByteWriter& out, const PersonRecord& person, int16_t version);

// The people table: int32 count, then each record's type byte and layout.
inline void writePeople(ByteWriter& out, const std::vector<PersonRecord>& people, int16_t version) {
    writeTable(out, people, version, writePerson);
}

}  // namespace fmwriter
