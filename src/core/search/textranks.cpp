#include "core/search/textranks.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <thread>

#include "core/base/largepages.h"
#include "core/search/collationkeys.h"
#include "core/search/textorder.h"

namespace varrow {

namespace {

// Below this many texts a second thread costs more than it saves.
constexpr size_t ParallelFrom = 4096;

// The distinct contents among texts, numbered in the order they are first met. A text is kept only
// the first time its content is met; a later equal one takes the number of the first and is let go.
// Texts are found by a hash of their characters; one that shares a kept text's storage (the same
// club's name) is found by its storage first, with no look at its characters.
class DistinctTexts {
public:
    size_t size() const { return m_texts.size(); }
    const std::vector<QString>& texts() const { return m_texts; }
    std::vector<QString> takeTexts() { return std::move(m_texts); }

    template <class Text>
    uint32_t add(Text&& text) {
        const QStringView view(text);
        Stored& stored =
            m_stored[(reinterpret_cast<uintptr_t>(view.data()) * 0x9E3779B97F4A7C15ULL) >> (64 - StoredBits)];
        if (stored.data == view.data() && stored.size == view.size() && stored.data) return stored.number;
        const uint32_t number = find(std::forward<Text>(text));
        // Only the storage of a kept text is remembered: it lives as long as the kept text, so no
        // other text can come to have it.
        const QString& kept = m_texts[number];
        if (kept.constData() == view.data()) stored = {view.data(), view.size(), number};
        return number;
    }

private:
    struct Slot {
        size_t hash;
        uint32_t number;  // one more than the text's number; 0 for a free slot
    };
    // A kept text's storage and its number.
    struct Stored {
        const QChar* data = nullptr;
        qsizetype size = 0;
        uint32_t number = 0;
    };
    static constexpr int StoredBits = 8;

    template <class Text>
    uint32_t find(Text&& text) {
        const QStringView view(text);
        const size_t hash = qHash(view);
        size_t at = hash & mask();
        for (; m_slots[at].number != 0; at = (at + 1) & mask()) {
            const Slot& slot = m_slots[at];
            if (slot.hash != hash) continue;
            const QString& kept = m_texts[slot.number - 1];
            if (kept.size() == view.size() && (kept.constData() == view.data() || QStringView(kept) == view))
                return slot.number - 1;
        }
        const auto number = static_cast<uint32_t>(m_texts.size());
        m_texts.push_back(std::forward<Text>(text));
        m_slots[at] = {hash, number + 1};
        if (m_texts.size() * 2 > m_slots.size()) grow();
        return number;
    }

    size_t mask() const { return m_slots.size() - 1; }
    void grow() {
        std::vector<Slot> old(m_slots.size() * 2, Slot{0, 0});
        m_slots.swap(old);
        for (const Slot& slot : old) {
            if (slot.number == 0) continue;
            size_t at = slot.hash & mask();
            while (m_slots[at].number != 0) at = (at + 1) & mask();
            m_slots[at] = slot;
        }
    }

    std::vector<QString> m_texts;
    std::vector<Slot> m_slots = std::vector<Slot>(64, Slot{0, 0});
    std::array<Stored, size_t{1} << StoredBits> m_stored{};
};

// A key's first eight bytes as a number, and the key's number.
struct Prefixed {
    uint64_t prefix;
    uint32_t key;
};

// Keys of the entries begin .. end - 1, and those keys in order.
struct SortedPart {
    explicit SortedPart(const QLocale& locale) : keys(locale) {}
    // Once sorted, in the order: the key at a is that of the entry order[a].key.
    CollationKeys keys;
    // The keys in order, with their prefixes; keys are numbered from begin.
    LargeArray<Prefixed> order;

    // Negative, zero or positive, as the key at order[a] compares with the one at other.order[b]:
    // by the prefixes where they differ, without a look at the keys.
    int compare(size_t a, const SortedPart& other, size_t b) const {
        const Prefixed& x = order[a];
        const Prefixed& y = other.order[b];
        if (x.prefix != y.prefix) return x.prefix < y.prefix ? -1 : 1;
        return keys.compare(a, other.keys, b);
    }
};

// Sorts by prefix, keeping the order of equal prefixes: a radix sort, one pass for each byte of the
// prefix from the lowest, with no comparisons at all. A pass is left out where every entry has the
// same byte there.
void sortByPrefix(LargeArray<Prefixed>& entries) {
    LargeArray<Prefixed> sorted(entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<size_t, 257> starts{};
        for (const Prefixed& entry : entries) ++starts[((entry.prefix >> shift) & 0xFF) + 1];
        if (std::find(starts.begin() + 1, starts.end(), entries.size()) != starts.end()) continue;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const Prefixed& entry : entries) sorted[starts[(entry.prefix >> shift) & 0xFF]++] = entry;
        entries.swap(sorted);
    }
}

// foldedText(i, buffer) gives the folded text of entry i, made in the buffer where it has to be made.
template <class FoldedText>
void sortPart(size_t begin, size_t end, size_t keyBytes, const FoldedText& foldedText, SortedPart& part) {
    part.keys.reserve(end - begin, keyBytes);
    QString buffer;
    for (size_t i = begin; i < end; ++i) part.keys.append(foldedText(i, buffer));
    LargeArray<Prefixed> prefixed(end - begin);
    for (uint32_t i = 0; i < prefixed.size(); ++i) prefixed[i] = {part.keys.prefix(i), i};
    sortByPrefix(prefixed);
    // Keys whose prefixes differ compare as their prefixes do. Those that share one (a surname and
    // more) are ordered by their next eight bytes, and only those that share these too by the whole
    // keys.
    for (auto first = prefixed.begin(); first != prefixed.end();) {
        const auto last = std::find_if(first + 1, prefixed.end(),
                                       [&](const Prefixed& entry) { return entry.prefix != first->prefix; });
        if (last - first > 1) {
            const uint64_t shared = first->prefix;
            for (auto entry = first; entry != last; ++entry) entry->prefix = part.keys.prefix(entry->key, 8);
            std::sort(first, last, [&](const Prefixed& a, const Prefixed& b) {
                return a.prefix != b.prefix ? a.prefix < b.prefix : part.keys.compare(a.key, b.key) < 0;
            });
            for (auto entry = first; entry != last; ++entry) entry->prefix = shared;
        }
        first = last;
    }
    // The merge reads both parts' keys in order, most of them past a shared prefix: laid out so, they
    // come one after another from memory instead of each from somewhere else.
    part.keys.rearrange([&](size_t i) { return prefixed[i].key; });
    part.order = std::move(prefixed);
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
    size_t previous = 0;
    const auto take = [&](const SortedPart& part, size_t at, size_t offset) {
        if (previousPart && previousPart->compare(previous, part, at) != 0) ++rank;
        previousPart = &part;
        previous = at;
        ranks[offset + part.order[at].key] = rank;
    };
    size_t a = 0;
    size_t b = 0;
    while (a < first.order.size() || b < second.order.size()) {
        if (b == second.order.size() || (a < first.order.size() && first.compare(a, second, b) <= 0))
            take(first, a++, 0);
        else
            take(second, b++, middle);
    }
    return ranks;
}

// Replaces each entry's number in distinct by the rank of its text.
void rankDistinct(const std::vector<QString>& distinct, std::vector<uint32_t>& numbers,
                  const QLocale& locale) {
    size_t keyBytes = 0;
    for (const QString& text : distinct) keyBytes += static_cast<size_t>(text.size()) * 2 + 8;
    const std::vector<uint32_t> distinctRanks = rankEntries(
        distinct.size(), keyBytes,
        [&](size_t i, QString& buffer) -> QStringView {
            buffer = caseFolded(distinct[i]);
            return buffer;
        },
        locale);
    for (uint32_t& number : numbers) number = distinctRanks[number];
}

}  // namespace

std::vector<uint32_t> collatedRanks(const std::vector<QString>& texts, const QLocale& locale) {
    DistinctTexts distinct;
    std::vector<uint32_t> ranks(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) ranks[i] = distinct.add(texts[i]);
    rankDistinct(distinct.texts(), ranks, locale);
    return ranks;
}

std::vector<uint32_t> collatedRanks(size_t count, const TextOf& textOf, const QLocale& locale) {
    // Each half numbers its own distinct texts; the second half's are then added to the first's.
    std::vector<uint32_t> ranks(count);
    const size_t middle = count >= ParallelFrom ? count / 2 : count;
    DistinctTexts first;
    DistinctTexts second;
    const auto make = [&](size_t begin, size_t end, DistinctTexts& distinct) {
        for (size_t i = begin; i < end; ++i) ranks[i] = distinct.add(textOf(i));
    };
    std::exception_ptr secondFailed;
    {
        std::jthread helper;
        if (middle < count)
            helper = std::jthread([&] {
                try {
                    make(middle, count, second);
                } catch (...) {
                    secondFailed = std::current_exception();
                }
            });
        make(0, middle, first);
    }
    if (secondFailed) std::rethrow_exception(secondFailed);
    std::vector<uint32_t> inFirst(second.size());
    std::vector<QString> secondTexts = second.takeTexts();
    for (size_t j = 0; j < secondTexts.size(); ++j) inFirst[j] = first.add(std::move(secondTexts[j]));
    for (size_t i = middle; i < count; ++i) ranks[i] = inFirst[ranks[i]];
    rankDistinct(first.texts(), ranks, locale);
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
