#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "bytewriter.h"
#include "tablewriter.h"

namespace fmwriter {

// One entry of a transfer-info block. flag and arrayCount only matter for entry type 3; a type
// without a payload (2, 15 and up) is written as its type byte alone.
struct TransferInfoEntry {
    uint8_t type = 0;
    uint8_t flag = 1;
    uint8_t arrayCount = 2;
};

// The default block has an entry of each payload shape: fixed, flagged array, and strings.
struct TransferInfoBlock {
    std::vector<TransferInfoEntry> entries = {{0}, {3, 1, 2}, {9}, {13}, {14}};
};

// The team-owner part that closes club and nation records.
struct TeamOwnerPart {
    uint8_t teamContainerType = 0;
    QString altName = QStringLiteral("Alt");
    QString name = QStringLiteral("Name");
    std::vector<int32_t> teams;
    int32_t rowId = 0;
    int32_t uniqueId = 0;
};

inline TeamOwnerPart nationOwner() {
    TeamOwnerPart part;
    part.teamContainerType = 1;
    return part;
}

struct ClubRecord {
    uint8_t recordType = 0;  // 12 writes a league body club: nine extra leading bytes
    int32_t nation = 0;
    QString extraName1 = QStringLiteral("Extra One");
    QString extraName2 = QStringLiteral("Extra Two");
    int32_t linkedPerson = 0;
    std::vector<int32_t> personListA;
    std::vector<int32_t> personListB;
    uint8_t selector = 1;
    int32_t x = 1;
    TransferInfoBlock transferInfos;
    uint8_t flag = 1;  // version 210 and above
    TeamOwnerPart owner;
};

struct NationNameEntry {
    QString a = QStringLiteral("First");
    QString b = QStringLiteral("Second");
    QString c = QStringLiteral("Third");
};

struct NationRecord {
    uint8_t recordType = 0;
    TransferInfoBlock transferInfos;
    std::vector<NationNameEntry> names = {NationNameEntry(), NationNameEntry()};  // version 224 and above
    std::vector<NationNameEntry> secondNames = {NationNameEntry()};               // version 239 and above
    uint8_t groupMembership = 0;
    TeamOwnerPart owner = nationOwner();
};

struct CompetitionRecord {
    uint8_t recordType = 0;
    uint8_t competitionType = 4;
    QString name = QStringLiteral("Premier Division");  // written only for competition type 4
    QString choiceName = QStringLiteral("Premier");
    int32_t nation = 0;
    int32_t rowId = 0;
    int32_t uniqueId = 0;
};

// The team-base part that closes team records.
struct TeamBasePart {
    int8_t teamType = 0;
    uint8_t teamContainerType = 0;
    int32_t owner = 0;
    QString skippedString1 = QStringLiteral("Team");
    QString skippedString2 = QStringLiteral("T");
    int32_t rowId = 0;
    int32_t uniqueId = 0;
};

struct TeamRecord {
    uint8_t recordType = 10;  // 11 writes a national team: extra leading bytes and array
    uint16_t reputation = 0;
    int32_t competition = 0;
    int32_t linkedPerson = 0;
    std::vector<int32_t> personListA;
    std::vector<int32_t> members;
    std::vector<int32_t> personListB;
    TeamBasePart base;
};

// Each writer writes the record's body; writeTable (TableWriter.h) puts the record-type byte in front.
// Version is the game database version, 203 to 244.
void writeTransferInfos(ByteWriter& out, const TransferInfoBlock& block);
void writeTeamOwnerPart(ByteWriter& out, const TeamOwnerPart& part, int16_t version);
void writeClub(ByteWriter& out, const ClubRecord& club, int16_t version);
void writeNation(ByteWriter& out, const NationRecord& nation, int16_t version);
void writeCompetition(ByteWriter& out, const CompetitionRecord& competition, int16_t version);
void writeTeamBasePart(ByteWriter& out, const TeamBasePart& part, int16_t version);
void writeTeam(ByteWriter& out, const TeamRecord& team, int16_t version);

}  // namespace fmwriter
