#include "core/model/contractlist.h"

#include <algorithm>

#include "core/model/teamowner.h"
#include "core/io/filestream.h"
#include "core/base/errors.h"

namespace varrow {

namespace {
// A trial contract of the oldest version: the common part alone.
constexpr int64_t SmallestContractBytes = 34;
}  // namespace

void ContractList::loadFromStream(FileStream& stream, int16_t version) {
    const uint8_t count = stream.readU8();
    m_items.reserve(m_items.size() + static_cast<size_t>(std::min<int64_t>(
                                       stream.bytesLeft() / SmallestContractBytes, count)));
    for (uint8_t i = 0; i < count; ++i) {
        std::unique_ptr<Contract> contract = createContract(stream.readU8());
        contract->loadFromStream(stream, version);
        m_items.push_back(std::move(contract));
    }
}

void ContractList::resolveReferences(const ClubContainer& clubs, const NationContainer& nations,
                                        const TeamContainer& teams) {
    for (const std::unique_ptr<Contract>& contract : m_items)
        contract->resolveReferences(clubs, nations, teams);
}

FullContract* ContractList::clubContract() const {
    for (const std::unique_ptr<Contract>& contract : m_items) {
        if (contract->teamContainerType != TeamContainerClub) continue;
        if (auto* full = dynamic_cast<FullContract*>(contract.get())) return full;
    }
    return nullptr;
}

Contract* ContractList::anyClubContract() const {
    for (const std::unique_ptr<Contract>& contract : m_items)
        if (contract->teamContainerType == TeamContainerClub) return contract.get();
    return nullptr;
}

void skipSecondContractList(FileStream& stream, int16_t version) {
    const uint8_t count = stream.readU8();
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t contractType = stream.readU8();
        stream.skip(10);
        std::unique_ptr<Contract> contract;
        try {
            contract = createContract(contractType);
        } catch (const FileCorruptError&) {
            continue;
        }
        contract->loadFromStream(stream, version);
    }
}

}  // namespace varrow
