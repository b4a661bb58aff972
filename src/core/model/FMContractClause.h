#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varrow {

class TFMFileStream;

// Clause types the program reads. Types 3 to 8 and 11 to 15 are kept and read by nothing; the
// "active" variants are the ones the search and the player window single out.
constexpr int8_t ClauseMinimumFee = 0;
constexpr int8_t ClauseRelegationFee = 1;
constexpr int8_t ClauseNonPromotionFee = 2;
constexpr int8_t ClauseRelegationFeeActive = 9;
constexpr int8_t ClauseNonPromotionFeeActive = 10;

// A release clause of a full contract.
struct TFMContractClause {
    static constexpr int8_t MaxClauseType = 15;

    int8_t ClauseType = 0;
    int32_t Fee = 0;
};

// The clauses of a full contract, in file order.
class TFMContractClauseList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // nullptr when the position is out of range.
    const TFMContractClause* GetItem(int32_t position) const {
        return position >= 0 && position < Count() ? &FItems[static_cast<size_t>(position)] : nullptr;
    }

    // Reads count clauses of 5 bytes; those whose type is outside 0 to 15 are read and dropped.
    void LoadFromStream(TFMFileStream& stream, int32_t count);
    void Add(const TFMContractClause& clause) { FItems.push_back(clause); }

private:
    std::vector<TFMContractClause> FItems;
};

}  // namespace varrow
