#include "core/search/collatedorder.h"

#include <algorithm>
#include <numeric>

#include "core/search/textranks.h"

namespace varrow {

std::vector<size_t> collatedOrder(const std::vector<QString>& texts) {
    // Each text is collated once into a rank; the sort then compares integers.
    const std::vector<uint32_t> ranks = collatedRanks(texts);
    std::vector<size_t> positions(texts.size());
    std::iota(positions.begin(), positions.end(), size_t{0});
    std::stable_sort(positions.begin(), positions.end(),
                     [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
    return positions;
}

}  // namespace varrow
