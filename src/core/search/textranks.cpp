#include "core/search/textranks.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <thread>

#include "core/search/collationkeys.h"
#include "core/search/textorder.h"

namespace varrow {

namespace {

// Below this many texts a second thread costs more than it saves.
constexpr size_t ParallelFrom = 4096;

// The texts that share one block of characters, numbered in order of first appearance: shares[i] is
// the number of texts[i], distinct holds the first text of each number. Only identical storage is
// merged; equal texts in separate storage are merged later by their equal keys.
void shareStorage(const std::vector<QString>& texts, std::vector<uint32_t>& shares,
                  std::vector<const QString*>& distinct) {
    const size_t capacity = std::bit_ceil(texts.size() * 2 + 2);
    std::vector<std::pair<const QChar*, uint32_t>> table(capacity, {nullptr, 0});
    const size_t mask = capacity - 1;
    const int shift = 64 - std::countr_zero(capacity);
    shares.resize(texts.size());
    distinct.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const QChar* data = texts[i].constData();
        size_t at = static_cast<size_t>((reinterpret_cast<uintptr_t>(data) * 0x9E3779B97F4A7C15ULL) >> shift);
        while (table[at].first && table[at].first != data) at = (at + 1) & mask;
        if (!table[at].first) {
            table[at] = {data, static_cast<uint32_t>(distinct.size())};
            distinct.push_back(&texts[i]);
        }
        shares[i] = table[at].second;
    }
}

// Keys of the entries begin .. end - 1, and the order of those positions by key.
struct SortedPart {
    explicit SortedPart(const QLocale& locale) : keys(locale) {}
    CollationKeys keys;
    std::vector<uint32_t> order;  // positions relative to begin
};

// foldedText(i, buffer) gives the folded text of entry i, made in the buffer where it has to be made.
template <class FoldedText>
void sortPart(size_t begin, size_t end, size_t keyBytes, const FoldedText& foldedText, SortedPart& part) {
    part.keys.reserve(end - begin, keyBytes);
    QString buffer;
    for (size_t i = begin; i < end; ++i) part.keys.append(foldedText(i, buffer));
    struct Prefixed {
        uint64_t prefix;
        uint32_t key;
    };
    std::vector<Prefixed> prefixed(end - begin);
    for (uint32_t i = 0; i < prefixed.size(); ++i) prefixed[i] = {part.keys.prefix(i), i};
    std::sort(prefixed.begin(), prefixed.end(), [&](const Prefixed& a, const Prefixed& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : part.keys.compare(a.key, b.key) < 0;
    });
    part.order.resize(prefixed.size());
    for (size_t i = 0; i < prefixed.size(); ++i) part.order[i] = prefixed[i].key;
}

// The ranks of count entries: two halves keyed and sorted side by side, then merged; ranks count the
// changes of key along the merge.
template <class FoldedText>
std::vector<uint32_t> rankEntries(size_t count, size_t keyBytes, const FoldedText& foldedText,
                                  const QLocale& locale) {
    const size_t middle = count >= ParallelFrom ? count / 2 : count;
    SortedPart first(locale);
    SortedPart second(locale);
    {
        std::jthread helper;
        if (middle < count)
            helper = std::jthread([&] { sortPart(middle, count, keyBytes / 2, foldedText, second); });
        sortPart(0, middle, middle < count ? keyBytes / 2 : keyBytes, foldedText, first);
    }

    std::vector<uint32_t> ranks(count);
    uint32_t rank = 0;
    const SortedPart* previousPart = nullptr;
    uint32_t previousKey = 0;
    const auto take = [&](const SortedPart& part, uint32_t key, size_t offset) {
        if (previousPart && previousPart->keys.compare(previousKey, part.keys, key) != 0) ++rank;
        previousPart = &part;
        previousKey = key;
        ranks[offset + key] = rank;
    };
    size_t a = 0;
    size_t b = 0;
    while (a < first.order.size() || b < second.order.size()) {
        if (b == second.order.size() ||
            (a < first.order.size() && first.keys.compare(first.order[a], second.keys, second.order[b]) <= 0))
            take(first, first.order[a++], 0);
        else
            take(second, second.order[b++], middle);
    }
    return ranks;
}

}  // namespace

std::vector<uint32_t> collatedRanks(const std::vector<QString>& texts, const QLocale& locale) {
    std::vector<uint32_t> shares;
    std::vector<const QString*> distinct;
    shareStorage(texts, shares, distinct);
    size_t keyBytes = 0;
    for (const QString* text : distinct) keyBytes += static_cast<size_t>(text->size()) * 2 + 8;
    const std::vector<uint32_t> shareRanks = rankEntries(
        distinct.size(), keyBytes,
        [&](size_t i, QString& buffer) -> QStringView {
            buffer = caseFolded(*distinct[i]);
            return buffer;
        },
        locale);
    std::vector<uint32_t> ranks(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) ranks[i] = shareRanks[shares[i]];
    return ranks;
}

std::vector<uint32_t> collatedRanks(size_t count, const AppendText& appendText, const QLocale& locale) {
    // The text is written, folded and keyed in one buffer, which keeps its memory from one to the next.
    constexpr size_t TypicalKeyBytes = 48;
    return rankEntries(
        count, count * TypicalKeyBytes,
        [&](size_t i, QString& buffer) -> QStringView {
            buffer.resize(0);
            appendText(i, buffer);
            buffer = caseFolded(std::move(buffer));
            return buffer;
        },
        locale);
}

}  // namespace varrow
