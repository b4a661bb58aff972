#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/model/contract.h"
#include "core/records/recordarena.h"

namespace varrow {

// A person's contracts, owned, in file order. Read while a table loads, the contracts and the list's
// items are carved from the table's arena and go with it; a list read outside a table keeps an arena
// of its own.
class ContractList {
public:
    static constexpr bool releasedWithArena = true;

    ContractList() = default;
    ~ContractList();
    ContractList(const ContractList&) = delete;
    ContractList& operator=(const ContractList&) = delete;
    // A moved list takes the items and whatever owns them along.
    ContractList(ContractList&& other) noexcept
        : m_items(std::exchange(other.m_items, nullptr)),
          m_count(std::exchange(other.m_count, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)),
          m_owned(std::move(other.m_owned)) {}
    ContractList& operator=(ContractList&&) = delete;

    int32_t count() const { return m_count; }
    // nullptr when the position is out of range.
    Contract* item(int32_t position) const {
        return position >= 0 && position < count() ? m_items[position] : nullptr;
    }

    // uint8 count, then each contract's type byte and layout. An unknown type ends the load.
    void loadFromStream(FileStream& stream, int16_t version);
    void resolveReferences(const ClubContainer& clubs, const NationContainer& nations,
                           const TeamContainer& teams);
    // Takes a contract made elsewhere; the list owns it from now on.
    void add(std::unique_ptr<Contract> contract);

    // "The" club contract: the first full contract whose employer is a club.
    FullContract* clubContract() const;
    // The first contract of any kind whose employer is a club.
    Contract* anyClubContract() const;

private:
    // The arena of the table being loaded, or the list's own.
    RecordArena& storage();
    void append(Contract* contract);

    Contract** m_items = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    // Only for a list used outside a table: its own arena and the contracts handed to Add.
    struct Owned {
        RecordArena arena;
        std::vector<std::unique_ptr<Contract>> added;
    };
    std::unique_ptr<Owned> m_owned;
};

// Reads past the person's second contract list: uint8 count, then per entry a type byte, 10 bytes and
// the contract's layout. An entry whose type names no contract kind has no layout and is passed over;
// any other damage raises as usual.
void skipSecondContractList(FileStream& stream, int16_t version);

}  // namespace varrow
