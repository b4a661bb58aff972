#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/FMContract.h"

namespace varrow {

// A person's contracts, owned, in file order.
class TFMContractList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // nullptr when the position is out of range.
    TFMContract* GetItem(int32_t position) const {
        return position >= 0 && position < Count() ? FItems[static_cast<size_t>(position)].get() : nullptr;
    }

    // uint8 count, then each contract's type byte and layout. An unknown type ends the load.
    void LoadFromStream(TFMFileStream& stream, int16_t version);
    void ResolveReferences(const TFMClubContainer& clubs, const TFMNationContainer& nations,
                           const TFMTeamContainer& teams);
    void Add(std::unique_ptr<TFMContract> contract) { FItems.push_back(std::move(contract)); }

    // "The" club contract: the first full contract whose employer is a club.
    TFMFullContract* GetClubContract() const;
    // The first contract of any kind whose employer is a club.
    TFMContract* GetAnyClubContract() const;

private:
    std::vector<std::unique_ptr<TFMContract>> FItems;
};

// Reads past the person's second contract list: uint8 count, then per entry a type byte, 10 bytes and
// the contract's layout. An entry whose type names no contract kind has no layout and is passed over;
// any other damage raises as usual.
void SkipSecondContractList(TFMFileStream& stream, int16_t version);

}  // namespace varrow
