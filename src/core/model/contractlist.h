#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/contract.h"

namespace varrow {

// A person's contracts, owned, in file order.
class ContractList {
public:
    int32_t count() const { return static_cast<int32_t>(m_items.size()); }
    // nullptr when the position is out of range.
    Contract* item(int32_t position) const {
        return position >= 0 && position < count() ? m_items[static_cast<size_t>(position)].get() : nullptr;
    }

    // uint8 count, then each contract's type byte and layout. An unknown type ends the load.
    void loadFromStream(FileStream& stream, int16_t version);
    void resolveReferences(const ClubContainer& clubs, const NationContainer& nations,
                           const TeamContainer& teams);
    void add(std::unique_ptr<Contract> contract) { m_items.push_back(std::move(contract)); }

    // "The" club contract: the first full contract whose employer is a club.
    FullContract* clubContract() const;
    // The first contract of any kind whose employer is a club.
    Contract* anyClubContract() const;

private:
    std::vector<std::unique_ptr<Contract>> m_items;
};

// Reads past the person's second contract list: uint8 count, then per entry a type byte, 10 bytes and
// the contract's layout. An entry whose type names no contract kind has no layout and is passed over;
// any other damage raises as usual.
void skipSecondContractList(FileStream& stream, int16_t version);

}  // namespace varrow
