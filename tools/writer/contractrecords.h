#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bytewriter.h"

namespace fmwriter {

struct ClauseRecord {
    int8_t clauseType = 0;
    int32_t fee = 0;
};

// One contract of any kind; contractType picks the layout: 0 and 5 full, 1 loan, 2 trial. The
// full-contract fields are written only for a full contract.
struct ContractRecord {
    uint8_t contractType = 0;
    uint8_t fullTime = 1;
    uint8_t leavingOnBosman = 0;
    std::vector<ClauseRecord> clauses;
    uint8_t teamContainerType = 0;
    int32_t employer = 0;
    int32_t wage = 1000;
    uint16_t expiryDay = 180;
    uint16_t expiryYear = 2007;
    int8_t squadStatus = 2;
    uint8_t transferStatus = 0;
    std::array<uint8_t, 8> storedBytes = {11, 12, 13, 14, 15, 16, 17, 18};
    uint16_t otherDay = 30;
    uint16_t otherYear = 2004;
    uint8_t happiness = 5;
    int8_t perceivedSquadStatus = 2;
    int8_t squadNumber = 7;
};

// The contract's layout without its type byte: its own fields, then the common part. A type that
// names no kind writes nothing.
void writeContract(ByteWriter& out, const ContractRecord& contract, int16_t version);

// The person's contract list: uint8 count, then each contract's type byte and layout.
void writeContractList(ByteWriter& out, const std::vector<ContractRecord>& contracts, int16_t version);

// The person's second contract list: uint8 count, then each type byte, 10 bytes and the layout (none
// for a type that names no kind).
void writeSecondContractList(ByteWriter& out, const std::vector<ContractRecord>& contracts, int16_t version);

}  // namespace fmwriter
