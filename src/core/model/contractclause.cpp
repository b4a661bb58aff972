#include "core/model/contractclause.h"

#include <algorithm>

#include "core/io/filestream.h"

namespace varrow {

namespace {
constexpr int64_t ClauseBytes = 5;
}

void ContractClauseList::loadFromStream(FileStream& stream, int32_t count) {
    m_items.reserve(m_items.size() +
                   static_cast<size_t>(std::min<int64_t>(stream.bytesLeft() / ClauseBytes, std::max(count, 0))));
    for (int32_t i = 0; i < count; ++i) {
        ContractClause clause;
        clause.clauseType = stream.readS8();
        clause.fee = stream.readS32();
        if (clause.clauseType >= 0 && clause.clauseType <= ContractClause::maxClauseType)
            m_items.push_back(clause);
    }
}

}  // namespace varrow
