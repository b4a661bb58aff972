#include "core/search/collationkeys.h"

#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#ifdef VARROW_HAVE_ICU
#include <unicode/ucol.h>
#endif
#ifdef _WIN32
#include "core/search/windowscollation.h"
#endif

namespace varrow {

#ifdef VARROW_HAVE_ICU
struct CollationKeys::Icu {
    UCollator* collator = nullptr;
    ~Icu() {
        if (collator) ucol_close(collator);
    }
};
#else
struct CollationKeys::Icu {};
#endif

#ifdef _WIN32
struct CollationKeys::Windows {
    explicit Windows(const QLocale& locale) : collation(locale) {}
    WindowsCollation collation;
};
#else
struct CollationKeys::Windows {};
#endif

CollationKeys::CollationKeys(const QLocale& locale) {
    if (locale.language() == QLocale::C) return;
#ifdef _WIN32
    // Never QCollator's keys here: Qt 6.4 makes them wrongly on Windows.
    m_backend = Backend::Windows;
    m_windows = std::make_unique<Windows>(locale);
    return;
#endif
#ifdef VARROW_HAVE_ICU
    // The settings QCollator gives ICU for a comparison that ignores case: normalisation on, secondary
    // strength, no numeric ordering, punctuation not ignored.
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_')).toLatin1();
    UCollator* collator = ucol_open(name.constData(), &status);
    if (U_SUCCESS(status) && collator) {
        m_icu = std::make_unique<Icu>();
        m_icu->collator = collator;
        ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_SUCCESS(status)) {
            m_backend = Backend::Icu;
            return;
        }
        m_icu.reset();
    }
#endif
    m_backend = Backend::Collator;
    m_collator = std::make_unique<QCollator>(locale);
    m_collator->setCaseSensitivity(Qt::CaseInsensitive);
}

CollationKeys::~CollationKeys() = default;

void CollationKeys::reserve(size_t texts, size_t bytes) {
    m_offsets.reserve(texts + 1);
    if (m_backend == Backend::Collator)
        m_collatorKeys.reserve(texts);
    else
        m_bytes.reserve(bytes);
}

void CollationKeys::append(QStringView folded) {
    switch (m_backend) {
        case Backend::CodePoints: {
            // Most names are plain ASCII, which is its own UTF-8: copied over while it lasts.
            const size_t start = m_bytes.size();
            const auto size = static_cast<size_t>(folded.size());
            const char16_t* characters = folded.utf16();
            m_bytes.resize(start + size);
            uint8_t* out = m_bytes.data() + start;
            size_t ascii = 0;
            while (ascii < size && characters[ascii] < 0x80) {
                out[ascii] = static_cast<uint8_t>(characters[ascii]);
                ++ascii;
            }
            if (ascii == size) break;
            m_bytes.resize(start);
            // The encoder writes an unpaired surrogate otherwise than QString::toUtf8 does, and the
            // keys must be the same bytes: a text with surrogates takes the slower way.
            if (std::any_of(folded.begin(), folded.end(), [](QChar c) { return c.isSurrogate(); })) {
                const QByteArray utf8 = folded.toUtf8();
                m_bytes.insert(m_bytes.end(), utf8.begin(), utf8.end());
                break;
            }
            QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
            m_bytes.resize(start + static_cast<size_t>(encoder.requiredSpace(folded.size())));
            char* begin = reinterpret_cast<char*>(m_bytes.data() + start);
            char* end = encoder.appendToBuffer(begin, folded);
            m_bytes.resize(start + static_cast<size_t>(end - begin));
            break;
        }
        case Backend::Icu: {
#ifdef VARROW_HAVE_ICU
            const size_t start = m_bytes.size();
            const auto* text = reinterpret_cast<const UChar*>(folded.utf16());
            const auto length = static_cast<int32_t>(folded.size());
            size_t room = 16 + static_cast<size_t>(length) * 2;
            m_bytes.resize(start + room);
            int32_t size = ucol_getSortKey(m_icu->collator, text, length, m_bytes.data() + start,
                                           static_cast<int32_t>(room));
            if (static_cast<size_t>(size) > room) {
                room = static_cast<size_t>(size);
                m_bytes.resize(start + room);
                size = ucol_getSortKey(m_icu->collator, text, length, m_bytes.data() + start,
                                       static_cast<int32_t>(room));
            }
            m_bytes.resize(start + static_cast<size_t>(size));
#endif
            break;
        }
        case Backend::Windows:
#ifdef _WIN32
            m_windows->collation.appendSortKey(folded, m_bytes);
#endif
            break;
        case Backend::Collator:
            m_collatorKeys.push_back(m_collator->sortKey(folded.toString()));
            break;
    }
    m_offsets.push_back(m_bytes.size());
}

uint64_t CollationKeys::prefix(size_t i, size_t from) const {
    if (m_backend == Backend::Collator) return 0;
    const size_t length = m_offsets[i + 1] - m_offsets[i];
    // Zeros stand in for the bytes past the end of the key.
    uint8_t eight[8] = {};
    if (from < length)
        std::memcpy(eight, m_bytes.data() + m_offsets[i] + from, std::min<size_t>(8, length - from));
    return qFromBigEndian<quint64>(eight);
}

int CollationKeys::compare(size_t a, const CollationKeys& other, size_t b) const {
    if (m_backend == Backend::Collator) {
        const int result = m_collatorKeys[a].compare(other.m_collatorKeys[b]);
        return (result > 0) - (result < 0);
    }
    const size_t lengthA = m_offsets[a + 1] - m_offsets[a];
    const size_t lengthB = other.m_offsets[b + 1] - other.m_offsets[b];
    const size_t common = std::min(lengthA, lengthB);
    const int result =
        common ? std::memcmp(m_bytes.data() + m_offsets[a], other.m_bytes.data() + other.m_offsets[b], common)
               : 0;
    if (result != 0) return (result > 0) - (result < 0);
    return (lengthA > lengthB) - (lengthA < lengthB);
}

int CollationKeys::compareToBeginning(size_t a, const CollationKeys& other, size_t b) const {
    if (m_backend == Backend::Icu || m_backend == Backend::Collator) return compare(a, other, b) < 0 ? -1 : 0;
    // A text that begins with another has a key that begins with the other's key (code points) or
    // with the other's first level, which Windows ends with the byte 1. Keys that begin so lie
    // together in the order, with the lower keys before them and the higher ones after.
    const uint8_t* begin = other.m_bytes.data() + other.m_offsets[b];
    const uint8_t* end = other.m_bytes.data() + other.m_offsets[b + 1];
    if (m_backend == Backend::Windows) end = std::find(begin, end, uint8_t{1});
    const auto length = static_cast<size_t>(end - begin);
    const size_t textLength = m_offsets[a + 1] - m_offsets[a];
    const size_t common = std::min(length, textLength);
    const int order = common ? std::memcmp(m_bytes.data() + m_offsets[a], begin, common) : 0;
    if (order != 0) return order < 0 ? -1 : 1;
    return textLength < length ? -1 : 0;
}

}  // namespace varrow
