/*
 * Checks how contracts are read from a save: the layout in each version, the ranges that make data
 * corrupt, the texts shown for stored codes, and the lookups on a loaded list. Records are turned
 * into bytes by the fmwriter functions and read back through a stream, so writer and reader must
 * agree on every byte. Loading leaves employers as plain indexes, and ResolveReferences turns them
 * into pointers in a second step. The second contract list is only skipped, with a more tolerant
 * rule for unknown types.
 */
#include <gtest/gtest.h>

#include "ContractRecords.h"
#include "WorldFixtures.h"
#include "WorldRecords.h"
#include "model/FMClub.h"
#include "model/FMContract.h"
#include "model/FMContractList.h"
#include "model/FMNation.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"

namespace varrow::test {
namespace {

using fmwriter::ByteWriter;
using fmwriter::ContractRecord;

// The employer is an index into a table chosen by the team container type: 0 means clubs and 1
// means nations.
ContractRecord Contract(uint8_t contractType, uint8_t teamContainerType = 0, int32_t employer = 0) {
    ContractRecord contract;
    contract.contractType = contractType;
    contract.teamContainerType = teamContainerType;
    contract.employer = employer;
    return contract;
}

TFMContractList LoadContracts(const std::vector<ContractRecord>& contracts, int16_t version = 230) {
    ByteWriter out;
    fmwriter::WriteContractList(out, contracts, version);
    auto stream = StreamOver(out.Data());
    TFMContractList list;
    list.LoadFromStream(*stream, version);
    // The stream must be used up exactly. A field read with the wrong width would leave bytes over
    // even if the values checked later happened to match.
    EXPECT_EQ(stream->BytesLeft(), 0);
    return list;
}

TEST(ContractLayout, ReadsEveryKindInEveryVersion) {
    // Types 0 and 5 both produce a full contract.
    const struct {
        uint8_t contractType;
        const char* kind;
    } kinds[] = {{0, "full"}, {1, "loan"}, {2, "trial"}, {5, "full"}};
    for (int16_t version : AllVersions()) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(k.contractType));
            // From here the record gets values that differ from one another where possible, so
            // that two swapped fields would be noticed.
            ContractRecord record = Contract(k.contractType, 1, 3);
            record.fullTime = 0;
            record.leavingOnBosman = 1;
            record.clauses = {{0, 500}, {9, -400}};
            record.wage = 25000;
            record.expiryDay = 100;
            record.expiryYear = 2008;
            record.squadStatus = 7;
            record.transferStatus = 0x5A;
            record.storedBytes = {1, 0, 255, 3, 4, 5, 6, 7};
            // Day 1 of 1900 is how a save stores a date that is not set, which the IsUnset check
            // below relies on.
            record.otherDay = 1;
            record.otherYear = 1900;
            // As single bytes, 200 unsigned and the squad number -56 signed are both 0xC8, so
            // reading either with the wrong sign would give the other's value.
            record.happiness = 200;
            // -1 is accepted here, while -2 counts as corrupt in the test of damaged data.
            record.perceivedSquadStatus = -1;
            record.squadNumber = -56;

            const TFMContractList list = LoadContracts({record}, version);
            ASSERT_EQ(list.Count(), 1);
            const TFMContract* read = list.GetItem(0);
            EXPECT_EQ(read->TeamContainerType, 1);
            EXPECT_EQ(read->EmployerIndex, 3);
            EXPECT_EQ(read->Wage, 25000);
            EXPECT_EQ(read->ExpiryDate.Day, 100);
            EXPECT_EQ(read->ExpiryDate.Year, 2008);
            EXPECT_EQ(read->SquadStatus, 7);
            EXPECT_EQ(read->TransferStatus, 0x5A);
            EXPECT_EQ(read->StoredBytes, (std::array<uint8_t, 8>{1, 0, 255, 3, 4, 5, 6, 7}));
            EXPECT_TRUE(read->OtherDate.IsUnset());
            EXPECT_EQ(read->Happiness, 200);
            EXPECT_EQ(read->PerceivedSquadStatus, -1);
            EXPECT_EQ(read->SquadNumber, -56);

            // The three casts are each compared with the expected kind, so a contract must be of
            // that class and of neither of the others.
            const auto* full = dynamic_cast<const TFMFullContract*>(read);
            EXPECT_EQ(full != nullptr, k.kind == std::string("full"));
            EXPECT_EQ(dynamic_cast<const TFMLoanContract*>(read) != nullptr, k.kind == std::string("loan"));
            EXPECT_EQ(dynamic_cast<const TFMTrialContract*>(read) != nullptr, k.kind == std::string("trial"));
            // Full time, Bosman and clause data exist only on full contracts, so they are checked
            // only there.
            if (full) {
                EXPECT_EQ(full->FullTime, 0);
                EXPECT_EQ(full->LeavingOnBosman, 1);
                ASSERT_EQ(full->Clauses.Count(), 2);
                EXPECT_EQ(full->Clauses.GetItem(1)->ClauseType, 9);
                EXPECT_EQ(full->Clauses.GetItem(1)->Fee, -400);
            }
        }
    }
}

// Sizes from the layout table: the common part is 34 bytes, 38 from version 213; a loan contract has
// 7 bytes of its own, a full one 28 and 5 per clause.
TEST(ContractLayout, SizesOfEachKindAroundVersion213) {
    // Type 5 with three clauses in version 213 takes 38 + 28 + 3 * 5 = 81 bytes; a full contract
    // without clauses in version 212 takes 34 + 28 = 62. The writer produces nothing for type 3,
    // which has no layout.
    const struct {
        uint8_t contractType;
        int clauses;
        int16_t version;
        int64_t size;
    } cases[] = {
        {2, 0, 212, 34}, {2, 0, 213, 38}, {1, 0, 212, 41},           {1, 0, 213, 45},
        {0, 0, 212, 62}, {5, 3, 213, 81}, {3, 0, 230, 0 /* none */},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.contractType) << ", version " << c.version);
        ContractRecord record = Contract(c.contractType);
        record.clauses.resize(static_cast<size_t>(c.clauses));
        ByteWriter out;
        fmwriter::WriteContract(out, record, c.version);
        EXPECT_EQ(out.Size(), c.size);
    }
}

// Dropped clauses must still be consumed, or everything after them would be read from the wrong
// position. Six clauses of 5 bytes put the stream at 30, though only types 0, 9 and 15 are kept.
// Types -1 and 16 sit just outside the range on either side.
TEST(ContractClauses, KeepsTypes0To15AndReadsPastTheOthers) {
    ByteWriter out;
    const std::vector<fmwriter::ClauseRecord> clauses = {{0, 500}, {20, 1},   {9, 400},
                                                         {-1, 2},  {15, 150}, {16, 3}};
    for (const auto& clause : clauses) out.S8(clause.clauseType).S32(clause.fee);
    // An extra byte behind the clauses shows that the reader stops after the given count and not
    // at the end of the stream.
    out.U8(0xEE);
    auto stream = StreamOver(out.Data());
    TFMContractClauseList list;
    // The count passed in is the number of stored clauses, not of those that will be kept.
    list.LoadFromStream(*stream, static_cast<int32_t>(clauses.size()));
    EXPECT_EQ(stream->Position(), 30);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0)->Fee, 500);
    EXPECT_EQ(list.GetItem(1)->ClauseType, 9);
    EXPECT_EQ(list.GetItem(2)->ClauseType, 15);
    EXPECT_EQ(list.GetItem(2)->Fee, 150);
    // An index outside the list gives a null pointer at both ends, so callers can test the result
    // instead of the index.
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

// Each message is the common text followed by the offending field and its value as a signed or
// plain number. The cases spread the squad status checks over full, loan and trial contracts,
// since these fields belong to the part all kinds share.
TEST(ContractCorruptData, EachCheckRaisesItsMessage) {
    const QString corrupt =
        "Contract data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n";
    // Builds an otherwise valid record and changes one field, so that only the check under test
    // can fire.
    const auto with = [](uint8_t type, const std::function<void(ContractRecord&)>& change) {
        ContractRecord record = Contract(type);
        change(record);
        return record;
    };
    const struct {
        const char* name;
        ContractRecord record;
        QString expected;
    } cases[] = {
        {"contract type 3", Contract(3), corrupt + "Contract Type: 3"},
        {"contract type 255", Contract(255), corrupt + "Contract Type: 255"},
        {"team container type", with(0, [](auto& r) { r.teamContainerType = 2; }),
         corrupt + "Team Container Type: 2"},
        {"squad status 8", with(1, [](auto& r) { r.squadStatus = 8; }), corrupt + "Current Squad Status: 8"},
        {"squad status -2", with(2, [](auto& r) { r.squadStatus = -2; }),
         corrupt + "Current Squad Status: -2"},
        {"perceived 0xFE", with(5, [](auto& r) { r.perceivedSquadStatus = -2; }),
         corrupt + "Percieved Squad Status: -2"},
        {"perceived 8", with(0, [](auto& r) { r.perceivedSquadStatus = 8; }),
         corrupt + "Percieved Squad Status: 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        // A valid trial contract comes first, so the damage is met in the second entry, after one
        // contract has been read normally.
        fmwriter::WriteContractList(out, {Contract(2), c.record}, 230);
        auto stream = StreamOver(out.Data());
        TFMContractList list;
        try {
            list.LoadFromStream(*stream, 230);
            ADD_FAILURE() << "loaded";
        } catch (const EFileCorruptError& e) {
            EXPECT_EQ(e.Message(), c.expected);
        }
    }
}

TEST(ContractTexts, SquadStatusForms) {
    // Status 0 has texts of its own, "-" and "Unspecified", whereas values outside 0 to 7 give
    // empty texts and no error.
    const struct {
        int8_t status;
        const char* shortForm;
        const char* longForm;
    } cases[] = {
        {-1, "", ""},
        {0, "-", "Unspecified"},
        {1, "Key Player", "Indispensable to the club"},
        {4, "Backup", "Backup to the first team"},
        {7, "Not Needed", "Not needed by the club"},
        {8, "", ""},
    };
    TFMLoanContract contract;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.status));
        contract.SquadStatus = c.status;
        contract.PerceivedSquadStatus = c.status;
        EXPECT_EQ(contract.GetSquadStatusText(), c.shortForm);
        EXPECT_EQ(contract.GetPerceivedSquadStatusText(), c.shortForm);
        EXPECT_EQ(contract.GetSquadStatusDescription(), c.longForm);
    }
    // The loop sets both fields alike and could not tell them apart. Different values show that
    // each getter reads its own field.
    contract.SquadStatus = 3;
    contract.PerceivedSquadStatus = 6;
    EXPECT_EQ(contract.GetSquadStatusText(), "Rotation");
    EXPECT_EQ(contract.GetPerceivedSquadStatusText(), "Youngster");
}

TEST(ContractTexts, TransferStatusTakesTheFirstFlagByPriority) {
    // The flags are tried in the order 1, 2, 8, 16. So 3 (1 + 2) is listed by the club, 10 (2 + 8)
    // is for loan, and 24 (8 + 16) is by request. Bits 4, 32, 64 and 128 have no text: 80 (64 +
    // 16) shows only what 16 means.
    const struct {
        uint8_t flags;
        const char* text;
    } cases[] = {
        {3, "Transfer Listed By Club"},
        {255, "Transfer Listed By Club"},
        {10, "Listed For Loan"},
        {24, "Transfer Listed By Request"},
        {16, "Unavailable"},
        {80, "Unavailable"},
        {0, ""},
        {4, ""},
        {64, ""},
        {4 + 32 + 64 + 128, ""},
    };
    TFMTrialContract contract;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.flags));
        contract.TransferStatus = c.flags;
        EXPECT_EQ(contract.GetTransferStatusText(), c.text);
    }
}

TEST(ContractTexts, ContractTypeOfEachKind) {
    TFMFullContract full;
    full.FullTime = 1;
    EXPECT_EQ(full.GetContractTypeText(), "Full Time");
    // Any value other than 0 counts as full time, not just 1.
    full.FullTime = 2;
    EXPECT_EQ(full.GetContractTypeText(), "Full Time");
    full.FullTime = 0;
    EXPECT_EQ(full.GetContractTypeText(), "Part Time");
    EXPECT_EQ(TFMLoanContract().GetContractTypeText(), "Loan Contract");
    EXPECT_EQ(TFMTrialContract().GetContractTypeText(), "Trial Contract");
}

TEST(ContractList, FindsTheClubContracts) {
    // Each contract as (type, team container type); -1 means no such contract.
    const struct {
        const char* name;
        std::vector<std::pair<uint8_t, uint8_t>> contracts;
        // The club contract is the first full one whose team container type is 0; the other lookup
        // takes the first such contract of any kind. With a loan and then a full contract, both at
        // clubs, the results are 1 and 0. Type 5 counts as full, so {1, 1}, {5, 0}, {0, 0} gives 1
        // for both.
        int32_t clubContract;
        int32_t anyClubContract;
    } cases[] = {
        {"loan then full, both with clubs", {{1, 0}, {0, 0}}, 1, 0},
        {"only a full contract with a nation", {{0, 1}}, -1, -1},
        {"full with a nation, trial with a club", {{0, 1}, {2, 0}}, -1, 1},
        {"two full club contracts", {{1, 1}, {5, 0}, {0, 0}}, 1, 1},
        {"no contracts", {}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ContractRecord> records;
        for (const auto& [type, container] : c.contracts) records.push_back(Contract(type, container));
        const TFMContractList list = LoadContracts(records);
        // Pointers are compared, so the result must be the list's own item and not an equal one.
        EXPECT_EQ(list.GetClubContract(), list.GetItem(c.clubContract));
        EXPECT_EQ(list.GetAnyClubContract(), list.GetItem(c.anyClubContract));
    }
}

TEST(ContractList, ResolvesEmployersFromTheTableTheirTypeNames) {
    fmwriter::ClubRecord club;
    TFMClubContainer clubs;
    // Two clubs but a single nation: index 1 is valid in one table and out of range in the other,
    // so using the wrong table cannot go unnoticed.
    LoadTable(clubs, std::vector{club, club}, 230, fmwriter::WriteClub);
    TFMNationContainer nations;
    LoadTable(nations, std::vector{fmwriter::NationRecord()}, 230, fmwriter::WriteNation);
    const TFMTeamContainer teams;

    TFMContractList list = LoadContracts({Contract(0, 0, 1), Contract(1, 1, 0), Contract(2, 0, 0),
                                          Contract(0, 0, 2), Contract(5, 1, -1), Contract(0, 1, 1)});
    // Indexes 2 and -1 lie outside their tables and leave the employer null without an error. The
    // last contract names nation 1, which does not exist although club 1 does, and must stay null
    // too.
    list.ResolveReferences(clubs, nations, teams);
    EXPECT_EQ(list.GetItem(0)->Employer, clubs.Get(1));
    EXPECT_EQ(list.GetItem(1)->Employer, nations.Get(0));
    EXPECT_EQ(list.GetItem(2)->Employer, clubs.Get(0));
    EXPECT_EQ(list.GetItem(3)->Employer, nullptr);
    EXPECT_EQ(list.GetItem(4)->Employer, nullptr);
    EXPECT_EQ(list.GetItem(5)->Employer, nullptr);
}

TEST(SecondContractList, PassesOverEntriesOfUnknownType) {
    ContractRecord full = Contract(0);
    // Clause type 30 is one that the clause list does not keep; its bytes still have to be passed
    // over.
    full.clauses = {{0, 1}, {30, 2}};
    ByteWriter out;
    // Types 3 and 200 would end the load of the main contract list. Here they stand before and
    // between known kinds, so skipping them by a wrong length would throw off the entries that
    // follow.
    fmwriter::WriteSecondContractList(out, {Contract(3), full, Contract(200), Contract(1), Contract(2)}, 213);
    out.U8(0xEE);
    auto stream = StreamOver(out.Data());
    SkipSecondContractList(*stream, 213);
    // Only the extra 0xEE byte may remain, which proves that the skip ended exactly at the end of
    // the list.
    EXPECT_EQ(stream->BytesLeft(), 1);

    // An unknown type is its byte and the 10 bytes after it.
    ByteWriter one;
    fmwriter::WriteSecondContractList(one, {Contract(3)}, 213);
    EXPECT_EQ(one.Size(), 1 + 11);
}

TEST(SecondContractList, OtherDamageStillEndsTheLoad) {
    ContractRecord loan = Contract(1);
    // The loan is of a known kind, so its fields are still checked after the unknown entry before
    // it has been passed over: 8 is one above the highest valid squad status.
    loan.squadStatus = 8;
    ByteWriter out;
    fmwriter::WriteSecondContractList(out, {Contract(3), loan}, 230);
    auto stream = StreamOver(out.Data());
    try {
        SkipSecondContractList(*stream, 230);
        ADD_FAILURE() << "skipped";
    } catch (const EFileCorruptError& e) {
        EXPECT_TRUE(e.Message().endsWith("\r\nCurrent Squad Status: 8")) << e.what();
    }
}

}  // namespace
}  // namespace varrow::test
