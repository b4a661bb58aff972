/*
 * Loads a person's contracts, links them to their employers and finds the club contract among
 * them. The type byte in front of an entry decides which contract object is created, and that
 * object then reads its own layout. Loading comes before linking, which works on what loading
 * stored.
 */
#include "model/FMContractList.h"

#include <algorithm>

#include "model/FMTeamCont.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

namespace varrow {

namespace {
// A trial contract of the oldest version: the common part alone.
constexpr int64_t SmallestContractBytes = 34;
}  // namespace

void TFMContractList::LoadFromStream(TFMFileStream& stream, int16_t version) {
    const uint8_t count = stream.ReadU8();
    // A count of 200 with 340 bytes left reserves room for 10, so a damaged count costs little
    // memory.
    FItems.reserve(FItems.size() + static_cast<size_t>(std::clamp<int64_t>(
                                       stream.BytesLeft() / SmallestContractBytes, 0, count)));
    for (uint8_t i = 0; i < count; ++i) {
        std::unique_ptr<TFMContract> contract = CreateContract(stream.ReadU8());
        contract->LoadFromStream(stream, version);
        FItems.push_back(std::move(contract));
    }
}

void TFMContractList::ResolveReferences(const TFMClubContainer& clubs, const TFMNationContainer& nations,
                                        const TFMTeamContainer& teams) {
    for (const std::unique_ptr<TFMContract>& contract : FItems)
        contract->ResolveReferences(clubs, nations, teams);
}

// A loan or trial contract with a club is passed over by the cast, so this can return null while
// GetAnyClubContract finds one.
TFMFullContract* TFMContractList::GetClubContract() const {
    for (const std::unique_ptr<TFMContract>& contract : FItems) {
        if (contract->TeamContainerType != TeamContainerClub) continue;
        if (auto* full = dynamic_cast<TFMFullContract*>(contract.get())) return full;
    }
    return nullptr;
}

TFMContract* TFMContractList::GetAnyClubContract() const {
    for (const std::unique_ptr<TFMContract>& contract : FItems)
        if (contract->TeamContainerType == TeamContainerClub) return contract.get();
    return nullptr;
}

void SkipSecondContractList(TFMFileStream& stream, int16_t version) {
    const uint8_t count = stream.ReadU8();
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t contractType = stream.ReadU8();
        stream.Skip(10);
        std::unique_ptr<TFMContract> contract;
        try {
            contract = CreateContract(contractType);
        } catch (const EFileCorruptError&) {
            // CreateContract never touches the stream, so it already stands at the next entry's
            // type byte.
            continue;
        }
        contract->LoadFromStream(stream, version);
    }
}

}  // namespace varrow
