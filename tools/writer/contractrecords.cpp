/*
 * Writes contracts, singly or as a person's two lists. The contract type is looked up in a table
 * to find its kind; the kind picks the leading fields, and the common part follows. The lists
 * write the type byte themselves, because writeContract leaves it out.
 */
#include "contractrecords.h"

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

ContractKind kindOf(uint8_t contractType) {
    for (const ContractTypeKind& entry : ContractKinds)
        if (entry.contractType == contractType) return entry.kind;
    // Types without a row, such as 3 and 4, end up here.
    return ContractKind::None;
}

void writeCommonPart(ByteWriter& out, const ContractRecord& contract, int16_t version) {
    // The common part is 38 bytes long from version 213 on and 34 before.
    if (version >= 213) out.filler(4);
    out.U8(contract.teamContainerType);
    out.ref(contract.employer);
    out.S32(contract.wage);
    out.date(contract.expiryDay, contract.expiryYear);
    out.S8(contract.squadStatus);
    out.U8(contract.transferStatus);
    for (uint8_t b : contract.storedBytes) out.U8(b);
    out.date(contract.otherDay, contract.otherYear);
    out.U8(contract.happiness);
    out.S8(contract.perceivedSquadStatus);
    out.filler(1);
    out.S8(contract.squadNumber);
    out.filler(3);
}

}  // namespace

void writeContract(ByteWriter& out, const ContractRecord& contract, int16_t version) {
    switch (kindOf(contract.contractType)) {
        case ContractKind::Full:
            out.U8(contract.fullTime);
            out.U8(contract.leavingOnBosman);
            out.filler(25);
            // Each clause takes 5 bytes, so two clauses make the full-contract fields 1 + 1 + 25 +
            // 1 + 10 = 38 bytes long.
            out.U8(static_cast<uint8_t>(contract.clauses.size()));
            for (const ClauseRecord& clause : contract.clauses) out.S8(clause.clauseType).S32(clause.fee);
            break;
        case ContractKind::Loan:
            out.filler(7);
            break;
        // A trial has no fields of its own and goes straight to the common part.
        case ContractKind::Trial:
            break;
        case ContractKind::None:
            // Returning here, where the other cases break, keeps the common part from being
            // written.
            return;
    }
    writeCommonPart(out, contract, version);
}

void writeContractList(ByteWriter& out, const std::vector<ContractRecord>& contracts, int16_t version) {
    out.U8(static_cast<uint8_t>(contracts.size()));
    for (const ContractRecord& contract : contracts) {
        out.U8(contract.contractType);
        writeContract(out, contract, version);
    }
}

void writeSecondContractList(ByteWriter& out, const std::vector<ContractRecord>& contracts, int16_t version) {
    out.U8(static_cast<uint8_t>(contracts.size()));
    for (const ContractRecord& contract : contracts) {
        out.U8(contract.contractType);
        // These bytes come before the kind is looked at, so an entry whose type has no kind is
        // still 11 bytes long here, against 1 in the first list.
        out.filler(10);
        writeContract(out, contract, version);
    }
}

}  // namespace fmwriter
