/*
 * Builds a person's contract list from the stream and finds the contract that is with a club.
 * loadFromStream makes storage() the current arena, sizes the pointer array, then creates, loads
 * and appends each contract. add takes contracts made elsewhere, which m_owned keeps alive while
 * the same array points at them. skipSecondContractList walks a second list with the same per-kind
 * layouts and keeps nothing.
 */
#include "core/model/contractlist.h"

#include <algorithm>
#include <cstring>

#include "core/base/errors.h"
#include "core/io/filestream.h"
#include "core/model/teamowner.h"
#include "core/records/recordarena.h"

namespace varrow {

namespace {
// A trial contract of the oldest version: the common part alone.
constexpr int64_t SmallestContractBytes = 34;
}  // namespace

ContractList::~ContractList() = default;

// A table's arena wins whenever one is current; otherwise the list's own is created on first use
// and reused after that.
RecordArena& ContractList::storage() {
    if (RecordArena* arena = RecordArena::current()) return *arena;
    if (!m_owned) m_owned = std::make_unique<Owned>();
    return m_owned->arena;
}

void ContractList::append(Contract* contract) {
    if (m_count == m_capacity) {
        const int32_t capacity = std::max(4, m_capacity * 2);
        auto** items = storage().allocateArray<Contract*>(static_cast<size_t>(capacity));
        // The old array is not freed: it is arena memory and goes with its arena.
        if (m_count > 0) std::memcpy(items, m_items, sizeof(Contract*) * static_cast<size_t>(m_count));
        m_items = items;
        m_capacity = capacity;
    }
    m_items[m_count++] = contract;
}

void ContractList::loadFromStream(FileStream& stream, int16_t version) {
    // The contracts' own parts (their clause lists) come from the same arena as the contracts, also for
    // a list read outside a table, whose contracts are never destroyed one by one.
    const CurrentArenaScope scope(storage());
    const uint8_t count = stream.readU8();
    // Makes room for no more contracts than the bytes left could hold: 100 bytes and a count of
    // 200 give 2. append still grows the array when it fills up.
    const auto plausible =
        static_cast<int32_t>(std::clamp<int64_t>(stream.bytesLeft() / SmallestContractBytes, 0, count));
    if (plausible > m_capacity - m_count) {
        auto** items = storage().allocateArray<Contract*>(static_cast<size_t>(m_count + plausible));
        if (m_count > 0) std::memcpy(items, m_items, sizeof(Contract*) * static_cast<size_t>(m_count));
        m_items = items;
        m_capacity = m_count + plausible;
    }
    for (uint8_t i = 0; i < count; ++i) {
        Contract* contract = createContract(stream.readU8(), storage());
        contract->loadFromStream(stream, version);
        append(contract);
    }
}

void ContractList::add(std::unique_ptr<Contract> contract) {
    if (!m_owned) m_owned = std::make_unique<Owned>();
    // The vector owns the contract and m_items borrows its address, which survives a reallocation
    // of the vector because just the unique_ptr moves.
    m_owned->added.push_back(std::move(contract));
    append(m_owned->added.back().get());
}

void ContractList::resolveReferences(const ClubContainer& clubs, const NationContainer& nations,
                                     const TeamContainer& teams) {
    for (int32_t i = 0; i < m_count; ++i) m_items[i]->resolveReferences(clubs, nations, teams);
}

// A contract of another kind is passed over by the cast even when its employer is a club;
// anyClubContract would accept it.
FullContract* ContractList::clubContract() const {
    for (int32_t i = 0; i < m_count; ++i) {
        Contract* contract = m_items[i];
        if (contract->teamContainerType != TeamContainerClub) continue;
        if (auto* full = dynamic_cast<FullContract*>(contract)) return full;
    }
    return nullptr;
}

Contract* ContractList::anyClubContract() const {
    for (int32_t i = 0; i < m_count; ++i)
        if (m_items[i]->teamContainerType == TeamContainerClub) return m_items[i];
    return nullptr;
}

void skipSecondContractList(FileStream& stream, int16_t version) {
    const uint8_t count = stream.readU8();
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t contractType = stream.readU8();
        stream.skip(10);
        // Read into a contract of the kind on the stack: nothing of it is kept.
        FullContract full;
        LoanContract loan;
        TrialContract trial;
        Contract* contract = nullptr;
        switch (contractKindOf(contractType)) {
            case ContractKind::Full:
                contract = &full;
                break;
            case ContractKind::Loan:
                contract = &loan;
                break;
            case ContractKind::Trial:
                contract = &trial;
                break;
            case ContractKind::None:
                // Goes on to the next entry of the loop; the type byte and the 10 bytes are
                // already consumed, so the stream stands at that entry.
                continue;
        }
        contract->loadFromStream(stream, version);
    }
}

}  // namespace varrow
