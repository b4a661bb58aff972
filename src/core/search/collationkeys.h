#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/largepages.h"

namespace varrow {

// Sort keys for many texts at once, in the order TextOrder gives them: keys of texts that are already
// case-folded, compared byte by byte. All keys of one set live in one block of memory, so a sort compares
// them with memcmp and a million names cost a million small copies, not a million allocations.
//
// The C locale orders by code point (the keys are the texts in UTF-8); any other locale goes to ICU
// with the collator settings QCollator uses, where the build has ICU. On Windows the keys are the
// system's own (windowscollation.h). Without either, or where ICU cannot open the locale, the keys are
// QCollator's own, one per text.
class CollationKeys {
public:
    explicit CollationKeys(const QLocale& locale = QLocale());
    ~CollationKeys();
    CollationKeys(const CollationKeys&) = delete;
    CollationKeys& operator=(const CollationKeys&) = delete;

    void reserve(size_t texts, size_t bytes);
    // Adds the key of a case-folded text; keys are numbered in the order they were added.
    void append(QStringView folded);
    size_t size() const { return m_offsets.size() - 1; }

    // Negative, zero or positive, as the two texts compare; the other set must use the same locale.
    int compare(size_t a, const CollationKeys& other, size_t b) const;
    int compare(size_t a, size_t b) const { return compare(a, *this, b); }
    // Where text a sorts against the texts that begin with text b of the other set: negative before
    // all of them, positive after all of them, zero among them. The zeros may include texts that
    // begin otherwise, never leave one out: exact for code points, the first level of Windows' keys
    // (letters without accents or case), and only the bound below for the other keys.
    int compareToBeginning(size_t a, const CollationKeys& other, size_t b) const;
    // The first eight bytes of a key as a number (0 where the keys are not bytes): keys whose
    // prefixes differ compare as their prefixes do, so a sort touches the keys themselves only on a tie.
    // From a later byte, the eight bytes there do the same for keys that share all bytes before it.
    uint64_t prefix(size_t i, size_t from = 0) const;

    // Puts the keys in another order: the key at i becomes the one that was at keyAt(i), for i up to
    // size(). A walk in the new order then reads keys that follow one another in memory.
    template <class KeyAt>
    void rearrange(const KeyAt& keyAt);

private:
    enum class Backend : uint8_t { CodePoints, Icu, Windows, Collator };
    struct Icu;
    struct Windows;

    Backend m_backend = Backend::CodePoints;
    std::unique_ptr<Icu> m_icu;
    std::unique_ptr<Windows> m_windows;
    // Byte keys: key i is m_bytes[m_offsets[i] .. m_offsets[i + 1]).
    LargeArray<uint8_t> m_bytes;
    LargeArray<size_t> m_offsets{0};
    // The fallback's keys, one per text.
    std::unique_ptr<QCollator> m_collator;
    std::vector<QCollatorSortKey> m_collatorKeys;
};

template <class KeyAt>
void CollationKeys::rearrange(const KeyAt& keyAt) {
    const size_t count = size();
    if (m_backend == Backend::Collator) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(count);
        for (size_t i = 0; i < count; ++i) keys.push_back(m_collatorKeys[keyAt(i)]);
        m_collatorKeys.swap(keys);
        return;
    }
    LargeArray<uint8_t> bytes(m_bytes.size());
    LargeArray<size_t> offsets(count + 1);
    size_t end = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t from = keyAt(i);
        const size_t length = m_offsets[from + 1] - m_offsets[from];
        std::copy_n(m_bytes.data() + m_offsets[from], length, bytes.data() + end);
        offsets[i] = end;
        end += length;
    }
    offsets[count] = end;
    m_bytes.swap(bytes);
    m_offsets.swap(offsets);
}

}  // namespace varrow
