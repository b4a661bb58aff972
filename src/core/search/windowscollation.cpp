#include "core/search/windowscollation.h"

#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace varrow {

namespace {

// What QCollator asks of Windows for a case-insensitive collator.
constexpr DWORD CollationFlags = NORM_IGNORECASE;

const wchar_t* wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

}  // namespace

int WindowsSortKey::compare(const WindowsSortKey& other) const {
    const size_t common = static_cast<size_t>(std::min(m_bytes.size(), other.m_bytes.size()));
    const int order = common ? std::memcmp(m_bytes.constData(), other.m_bytes.constData(), common) : 0;
    if (order != 0) return order;
    return (m_bytes.size() > other.m_bytes.size()) - (m_bytes.size() < other.m_bytes.size());
}

WindowsCollator::WindowsCollator(const QLocale& locale) {
    // Windows names locales as sv-SE where Qt says sv_SE; the C locale is the invariant one.
    if (locale.language() != QLocale::C)
        m_localeName = locale.name().replace(QLatin1Char('_'), QLatin1Char('-')).toStdWString();
}

WindowsSortKey WindowsCollator::sortKey(const QString& text) const {
    WindowsSortKey key;
    const wchar_t* locale = m_localeName.empty() ? LOCALE_NAME_INVARIANT : m_localeName.c_str();
    const int length = static_cast<int>(text.size());
    // With LCMAP_SORTKEY the destination is a byte buffer and its size is counted in bytes.
    const int bytes = LCMapStringEx(locale, LCMAP_SORTKEY | CollationFlags, wide(text), length, nullptr, 0,
                                    nullptr, nullptr, 0);
    if (bytes <= 0) return key;
    key.m_bytes.resize(bytes);
    const int written =
        LCMapStringEx(locale, LCMAP_SORTKEY | CollationFlags, wide(text), length,
                      reinterpret_cast<LPWSTR>(key.m_bytes.data()), bytes, nullptr, nullptr, 0);
    key.m_bytes.resize(std::max(written, 0));
    return key;
}

int WindowsCollator::compare(const QString& a, const QString& b) const {
    const wchar_t* locale = m_localeName.empty() ? LOCALE_NAME_INVARIANT : m_localeName.c_str();
    const int result = CompareStringEx(locale, CollationFlags, wide(a), static_cast<int>(a.size()), wide(b),
                                       static_cast<int>(b.size()), nullptr, nullptr, 0);
    return result == 0 ? 0 : result - CSTR_EQUAL;
}

}  // namespace varrow

#endif
