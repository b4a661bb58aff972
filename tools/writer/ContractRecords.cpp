/*
 * Writes lists of contract records in the saved game's layout. A list is a one-byte count, then
 * for each contract its type byte and a body from WriteContract. The type picks the part that
 * opens the body, and WriteCommonPart follows it for the types in the table. The second list
 * differs only in ten filler bytes after each type byte.
 */
#include "ContractRecords.h"

namespace fmwriter {

namespace {

enum class ContractKind { Full, Loan, Trial, None };

struct ContractTypeKind {
    uint8_t contractType;
    ContractKind kind;
};

// clang-format off
constexpr ContractTypeKind ContractKinds[] = {
    {0, ContractKind::Full},
    {1, ContractKind::Loan},
    {2, ContractKind::Trial},
    {5, ContractKind::Full},
};
// clang-format on

ContractKind KindOf(uint8_t contractType) {
    // Types 0 and 5 share the Full layout; a type outside the table, such as 3, falls through to
    // None.
    for (const ContractTypeKind& entry : ContractKinds)
        if (entry.contractType == contractType) return entry.kind;
    return ContractKind::None;
}

void WriteCommonPart(ByteWriter& out, const ContractRecord& contract, int16_t version) {
    if (version >= 213) out.Filler(4);
    out.U8(contract.teamContainerType);
    out.Ref(contract.employer);
    out.S32(contract.wage);
    out.Date(contract.expiryDay, contract.expiryYear);
    out.S8(contract.squadStatus);
    out.U8(contract.transferStatus);
    for (uint8_t b : contract.storedBytes) out.U8(b);
    out.Date(contract.otherDay, contract.otherYear);
    out.U8(contract.happiness);
    out.S8(contract.perceivedSquadStatus);
    out.Filler(1);
    out.S8(contract.squadNumber);
    out.Filler(3);
}

}  // namespace

// The caller must already have written the type byte, since the body does not repeat it.
void WriteContract(ByteWriter& out, const ContractRecord& contract, int16_t version) {
    switch (KindOf(contract.contractType)) {
        case ContractKind::Full:
            out.U8(contract.fullTime);
            out.U8(contract.leavingOnBosman);
            out.Filler(25);
            // The count is one byte and each clause takes five, so three clauses come to 1 + 15 =
            // 16 bytes.
            out.U8(static_cast<uint8_t>(contract.clauses.size()));
            for (const ClauseRecord& clause : contract.clauses) out.S8(clause.clauseType).S32(clause.fee);
            break;
        case ContractKind::Loan:
            out.Filler(7);
            break;
        case ContractKind::Trial:
            break;
        case ContractKind::None:
            // Returning instead of breaking also skips the common part, so such a contract gets no
            // body at all.
            return;
    }
    WriteCommonPart(out, contract, version);
}

void WriteContractList(ByteWriter& out, const std::vector<ContractRecord>& contracts, int16_t version) {
    out.U8(static_cast<uint8_t>(contracts.size()));
    for (const ContractRecord& contract : contracts) {
        out.U8(contract.contractType);
        WriteContract(out, contract, version);
    }
}

void WriteSecondContractList(ByteWriter& out, const std::vector<ContractRecord>& contracts, int16_t version) {
    out.U8(static_cast<uint8_t>(contracts.size()));
    for (const ContractRecord& contract : contracts) {
        out.U8(contract.contractType);
        out.Filler(10);
        WriteContract(out, contract, version);
    }
}

}  // namespace fmwriter
