#include <gtest/gtest.h>

#include "core/base/errors.h"
#include "core/model/club.h"
#include "core/model/contract.h"
#include "core/model/contractlist.h"
#include "core/model/nation.h"
#include "core/model/team.h"
#include "worldfixtures.h"
#include "writer/contractrecords.h"
#include "writer/worldrecords.h"

namespace varrow::test {
namespace {

using fmwriter::ByteWriter;
using fmwriter::ContractRecord;

ContractRecord contract(uint8_t contractType, uint8_t teamContainerType = 0, int32_t employer = 0) {
    ContractRecord contract;
    contract.contractType = contractType;
    contract.teamContainerType = teamContainerType;
    contract.employer = employer;
    return contract;
}

ContractList loadContracts(const std::vector<ContractRecord>& contracts, int16_t version = 230) {
    ByteWriter out;
    fmwriter::writeContractList(out, contracts, version);
    auto stream = streamOver(out.data());
    ContractList list;
    list.loadFromStream(*stream, version);
    EXPECT_EQ(stream->bytesLeft(), 0);
    return list;
}

TEST(ContractLayout, ReadsEveryKindInEveryVersion) {
    const struct {
        uint8_t contractType;
        const char* kind;
    } kinds[] = {{0, "full"}, {1, "loan"}, {2, "trial"}, {5, "full"}};
    for (int16_t version : allVersions()) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", type " << int(k.contractType));
            ContractRecord record = contract(k.contractType, 1, 3);
            record.fullTime = 0;
            record.leavingOnBosman = 1;
            record.clauses = {{0, 500}, {9, -400}};
            record.wage = 25000;
            record.expiryDay = 100;
            record.expiryYear = 2008;
            record.squadStatus = 7;
            record.transferStatus = 0x5A;
            record.storedBytes = {1, 0, 255, 3, 4, 5, 6, 7};
            record.otherDay = 1;
            record.otherYear = 1900;
            record.happiness = 200;
            record.perceivedSquadStatus = -1;
            record.squadNumber = -56;

            const ContractList list = loadContracts({record}, version);
            ASSERT_EQ(list.count(), 1);
            const Contract* read = list.item(0);
            EXPECT_EQ(read->teamContainerType, 1);
            EXPECT_EQ(read->employerIndex, 3);
            EXPECT_EQ(read->wage, 25000);
            EXPECT_EQ(read->expiryDate.day, 100);
            EXPECT_EQ(read->expiryDate.year, 2008);
            EXPECT_EQ(read->squadStatus, 7);
            EXPECT_EQ(read->transferStatus, 0x5A);
            EXPECT_EQ(read->storedBytes, (std::array<uint8_t, 8>{1, 0, 255, 3, 4, 5, 6, 7}));
            EXPECT_TRUE(read->otherDate.isUnset());
            EXPECT_EQ(read->happiness, 200);
            EXPECT_EQ(read->perceivedSquadStatus, -1);
            EXPECT_EQ(read->squadNumber, -56);

            const auto* full = dynamic_cast<const FullContract*>(read);
            EXPECT_EQ(full != nullptr, k.kind == std::string("full"));
            EXPECT_EQ(dynamic_cast<const LoanContract*>(read) != nullptr, k.kind == std::string("loan"));
            EXPECT_EQ(dynamic_cast<const TrialContract*>(read) != nullptr, k.kind == std::string("trial"));
            if (full) {
                EXPECT_EQ(full->fullTime, 0);
                EXPECT_EQ(full->leavingOnBosman, 1);
                ASSERT_EQ(full->clauses.count(), 2);
                EXPECT_EQ(full->clauses.item(1)->clauseType, 9);
                EXPECT_EQ(full->clauses.item(1)->fee, -400);
            }
        }
    }
}

// Sizes from the layout table: the common part is 34 bytes, 38 from version 213; a loan contract has
// 7 bytes of its own, a full one 28 and 5 per clause.
TEST(ContractLayout, SizesOfEachKindAroundVersion213) {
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
        ContractRecord record = contract(c.contractType);
        record.clauses.resize(static_cast<size_t>(c.clauses));
        ByteWriter out;
        fmwriter::writeContract(out, record, c.version);
        EXPECT_EQ(out.size(), c.size);
    }
}

TEST(ContractClauses, KeepsTypes0To15AndReadsPastTheOthers) {
    ByteWriter out;
    const std::vector<fmwriter::ClauseRecord> clauses = {{0, 500}, {20, 1},   {9, 400},
                                                         {-1, 2},  {15, 150}, {16, 3}};
    for (const auto& clause : clauses) out.S8(clause.clauseType).S32(clause.fee);
    out.U8(0xEE);
    auto stream = streamOver(out.data());
    ContractClauseList list;
    list.loadFromStream(*stream, static_cast<int32_t>(clauses.size()));
    EXPECT_EQ(stream->position(), 30);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->fee, 500);
    EXPECT_EQ(list.item(1)->clauseType, 9);
    EXPECT_EQ(list.item(2)->clauseType, 15);
    EXPECT_EQ(list.item(2)->fee, 150);
    EXPECT_EQ(list.item(3), nullptr);
    EXPECT_EQ(list.item(-1), nullptr);
}

TEST(ContractCorruptData, EachCheckRaisesItsMessage) {
    const QString corrupt =
        "Contract data seems to be corrupt, make sure the saved game can be loaded by FM!\r\n";
    const auto with = [](uint8_t type, const std::function<void(ContractRecord&)>& change) {
        ContractRecord record = contract(type);
        change(record);
        return record;
    };
    const struct {
        const char* name;
        ContractRecord record;
        QString expected;
    } cases[] = {
        {"contract type 3", contract(3), corrupt + "Contract Type: 3"},
        {"contract type 255", contract(255), corrupt + "Contract Type: 255"},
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
        fmwriter::writeContractList(out, {contract(2), c.record}, 230);
        auto stream = streamOver(out.data());
        ContractList list;
        try {
            list.loadFromStream(*stream, 230);
            ADD_FAILURE() << "loaded";
        } catch (const FileCorruptError& e) {
            EXPECT_EQ(e.message(), c.expected);
        }
    }
}

TEST(ContractTexts, SquadStatusForms) {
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
    LoanContract contract;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.status));
        contract.squadStatus = c.status;
        contract.perceivedSquadStatus = c.status;
        EXPECT_EQ(contract.squadStatusText(), c.shortForm);
        EXPECT_EQ(contract.perceivedSquadStatusText(), c.shortForm);
        EXPECT_EQ(contract.squadStatusDescription(), c.longForm);
    }
    contract.squadStatus = 3;
    contract.perceivedSquadStatus = 6;
    EXPECT_EQ(contract.squadStatusText(), "Rotation");
    EXPECT_EQ(contract.perceivedSquadStatusText(), "Youngster");
}

TEST(ContractTexts, TransferStatusTakesTheFirstFlagByPriority) {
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
    TrialContract contract;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.flags));
        contract.transferStatus = c.flags;
        EXPECT_EQ(contract.transferStatusText(), c.text);
    }
}

TEST(ContractTexts, ContractTypeOfEachKind) {
    FullContract full;
    full.fullTime = 1;
    EXPECT_EQ(full.contractTypeText(), "Full Time");
    full.fullTime = 2;
    EXPECT_EQ(full.contractTypeText(), "Full Time");
    full.fullTime = 0;
    EXPECT_EQ(full.contractTypeText(), "Part Time");
    EXPECT_EQ(LoanContract().contractTypeText(), "Loan Contract");
    EXPECT_EQ(TrialContract().contractTypeText(), "Trial Contract");
}

TEST(ContractList, FindsTheClubContracts) {
    // Each contract as (type, team container type); -1 means no such contract.
    const struct {
        const char* name;
        std::vector<std::pair<uint8_t, uint8_t>> contracts;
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
        for (const auto& [type, container] : c.contracts) records.push_back(contract(type, container));
        const ContractList list = loadContracts(records);
        EXPECT_EQ(list.clubContract(), list.item(c.clubContract));
        EXPECT_EQ(list.anyClubContract(), list.item(c.anyClubContract));
    }
}

TEST(ContractList, ResolvesEmployersFromTheTableTheirTypeNames) {
    fmwriter::ClubRecord club;
    ClubContainer clubs;
    loadTable(clubs, std::vector{club, club}, 230, fmwriter::writeClub);
    NationContainer nations;
    loadTable(nations, std::vector{fmwriter::NationRecord()}, 230, fmwriter::writeNation);
    const TeamContainer teams;

    ContractList list = loadContracts({contract(0, 0, 1), contract(1, 1, 0), contract(2, 0, 0),
                                       contract(0, 0, 2), contract(5, 1, -1), contract(0, 1, 1)});
    list.resolveReferences(clubs, nations, teams);
    EXPECT_EQ(list.item(0)->employer, clubs.get(1));
    EXPECT_EQ(list.item(1)->employer, nations.get(0));
    EXPECT_EQ(list.item(2)->employer, clubs.get(0));
    EXPECT_EQ(list.item(3)->employer, nullptr);
    EXPECT_EQ(list.item(4)->employer, nullptr);
    EXPECT_EQ(list.item(5)->employer, nullptr);
}

TEST(SecondContractList, PassesOverEntriesOfUnknownType) {
    ContractRecord full = contract(0);
    full.clauses = {{0, 1}, {30, 2}};
    ByteWriter out;
    fmwriter::writeSecondContractList(out, {contract(3), full, contract(200), contract(1), contract(2)}, 213);
    out.U8(0xEE);
    auto stream = streamOver(out.data());
    skipSecondContractList(*stream, 213);
    EXPECT_EQ(stream->bytesLeft(), 1);

    // An unknown type is its byte and the 10 bytes after it.
    ByteWriter one;
    fmwriter::writeSecondContractList(one, {contract(3)}, 213);
    EXPECT_EQ(one.size(), 1 + 11);
}

TEST(SecondContractList, OtherDamageStillEndsTheLoad) {
    ContractRecord loan = contract(1);
    loan.squadStatus = 8;
    ByteWriter out;
    fmwriter::writeSecondContractList(out, {contract(3), loan}, 230);
    auto stream = streamOver(out.data());
    try {
        skipSecondContractList(*stream, 230);
        ADD_FAILURE() << "skipped";
    } catch (const FileCorruptError& e) {
        EXPECT_TRUE(e.message().endsWith("\r\nCurrent Squad Status: 8")) << e.what();
    }
}

}  // namespace
}  // namespace varrow::test
