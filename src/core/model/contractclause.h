#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varrow {

class RecordArena;
class FileStream;

// Clause types the program reads. Types 3 to 8 and 11 to 15 are kept and read by nothing; the
// "active" variants are the ones the search and the player window single out.
constexpr int8_t ClauseMinimumFee = 0;
constexpr int8_t ClauseRelegationFee = 1;
constexpr int8_t ClauseNonPromotionFee = 2;
constexpr int8_t ClauseRelegationFeeActive = 9;
constexpr int8_t ClauseNonPromotionFeeActive = 10;

// A release clause of a full contract.
struct ContractClause {
    static constexpr int8_t maxClauseType = 15;

    int8_t clauseType = 0;
    int32_t fee = 0;
};

// The clauses of a full contract, in file order. Read while a table loads, they live in its arena;
// otherwise on the heap.
class ContractClauseList {
public:
    static constexpr bool releasedWithArena = true;

    ContractClauseList() = default;
    ~ContractClauseList();
    ContractClauseList(const ContractClauseList&) = delete;
    ContractClauseList& operator=(const ContractClauseList&) = delete;

    int32_t count() const { return m_count; }
    // nullptr when the position is out of range.
    const ContractClause* item(int32_t position) const {
        return position >= 0 && position < count() ? &m_items[position] : nullptr;
    }

    // Reads count clauses of 5 bytes; those whose type is outside 0 to 15 are read and dropped.
    void loadFromStream(FileStream& stream, int32_t count);
    void add(const ContractClause& clause);

private:
    void reserve(int32_t wanted);

    ContractClause* m_items = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    // Where m_items lives: an arena (nothing to free) or, when nullptr, the heap.
    RecordArena* m_arena = nullptr;
};

}  // namespace varrow
