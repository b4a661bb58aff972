#include "core/search/collatedorder.h"

#include <algorithm>
#include <numeric>

#include "core/search/textorder.h"

namespace varrow {

std::vector<size_t> collatedOrder(const std::vector<QString>& texts) {
    const TextOrder order;
    // A key per text is built once; comparing keys is far cheaper than collating pairs of texts.
    std::vector<TextSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) keys.push_back(order.sortKey(text));
    std::vector<size_t> positions(texts.size());
    std::iota(positions.begin(), positions.end(), size_t{0});
    std::stable_sort(positions.begin(), positions.end(),
                     [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    return positions;
}

}  // namespace varrow
