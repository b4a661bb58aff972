#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace varrow {

// Sort keys for many texts at once, in the order TextOrder gives them: keys of texts that are already
// case-folded, compared byte by byte. All keys of one set live in one block of memory, so a sort compares
// them with memcmp and a million names cost a million small copies, not a million allocations.
//
// The C locale orders by code point (the keys are the texts in UTF-8); any other locale goes to ICU
// with the collator settings QCollator uses, where the build has ICU. Without ICU, or where ICU cannot
// open the locale, the keys are QCollator's own, one per text.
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
    // The first eight bytes of a key as a number (0 where the keys are not bytes): keys whose
    // prefixes differ compare as their prefixes do, so a sort touches the keys themselves only on a tie.
    uint64_t prefix(size_t i) const;

private:
    enum class Backend : uint8_t { CodePoints, Icu, Collator };
    struct Icu;

    Backend m_backend = Backend::CodePoints;
    std::unique_ptr<Icu> m_icu;
    // Byte keys: key i is m_bytes[m_offsets[i] .. m_offsets[i + 1]).
    std::vector<uint8_t> m_bytes;
    std::vector<size_t> m_offsets{0};
    // The fallback's keys, one per text.
    std::unique_ptr<QCollator> m_collator;
    std::vector<QCollatorSortKey> m_collatorKeys;
};

}  // namespace varrow
