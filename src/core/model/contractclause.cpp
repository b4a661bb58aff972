/*
 * Grows one clause array by doubling and fills it from a stream; the storage, arena or heap, is
 * chosen at the first allocation and kept for later ones.
 */
#include "core/model/contractclause.h"

#include <algorithm>

#include "core/io/filestream.h"
#include "core/records/recordarena.h"

namespace varrow {

namespace {
constexpr int64_t ClauseBytes = 5;
}

ContractClauseList::~ContractClauseList() {
    if (!m_arena) delete[] m_items;
}

void ContractClauseList::reserve(int32_t wanted) {
    if (wanted <= m_capacity) return;
    const int32_t capacity = std::max({wanted, m_capacity * 2, 2});
    // An existing array stays with the storage it began in, so m_arena holds for the whole array
    // and delete[] here and in the destructor meets heap arrays alone.
    RecordArena* arena = m_items ? m_arena : RecordArena::current();
    ContractClause* items = arena ? arena->allocateArray<ContractClause>(static_cast<size_t>(capacity))
                                  : new ContractClause[capacity];
    std::copy(m_items, m_items + m_count, items);
    if (!m_arena) delete[] m_items;
    m_items = items;
    m_capacity = capacity;
    m_arena = arena;
}

void ContractClauseList::add(const ContractClause& clause) {
    if (m_count == m_capacity) reserve(m_count + 1);
    m_items[m_count++] = clause;
}

void ContractClauseList::loadFromStream(FileStream& stream, int32_t count) {
    // Bounds the allocation by what the stream can still hold: with 12 bytes left and a count of
    // 1000, room for 2 clauses is reserved.
    const int64_t plausible =
        std::min<int64_t>(stream.bytesLeft() / ClauseBytes, std::max<int64_t>(count, 0));
    if (plausible > 0) reserve(m_count + static_cast<int32_t>(plausible));
    for (int32_t i = 0; i < count; ++i) {
        ContractClause clause;
        clause.clauseType = stream.readS8();
        clause.fee = stream.readS32();
        if (clause.clauseType >= 0 && clause.clauseType <= ContractClause::maxClauseType) add(clause);
    }
}

}  // namespace varrow
