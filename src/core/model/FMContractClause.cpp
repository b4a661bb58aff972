/*
 * Reads the release clauses of a full contract from the save stream and appends those with an
 * accepted type.
 */
#include "model/FMContractClause.h"

#include <algorithm>

#include "savefile/FMFileStream.h"

namespace varrow {

namespace {
constexpr int64_t ClauseBytes = 5;
}

void TFMContractClauseList::LoadFromStream(TFMFileStream& stream, int32_t count) {
    // Reserves no more than the stream can still hold: a count of 1000 with 12 bytes left makes
    // room for 2.
    FItems.reserve(FItems.size() +
                   static_cast<size_t>(std::clamp<int64_t>(stream.BytesLeft() / ClauseBytes, 0, count)));
    for (int32_t i = 0; i < count; ++i) {
        TFMContractClause clause;
        clause.ClauseType = stream.ReadS8();
        clause.Fee = stream.ReadS32();
        if (clause.ClauseType >= 0 && clause.ClauseType <= TFMContractClause::MaxClauseType)
            FItems.push_back(clause);
    }
}

}  // namespace varrow
