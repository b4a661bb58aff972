#include "core/search/windowscollation.h"

#ifdef _WIN32

#include <windows.h>

namespace varrow {

namespace {

// What QCollator asks of Windows for a case-insensitive collator.
constexpr DWORD CollationFlags = LCMAP_SORTKEY | NORM_IGNORECASE;

}  // namespace

WindowsCollation::WindowsCollation(const QLocale& locale) {
    // Windows names locales as sv-SE where Qt says sv_SE; a locale Windows does not know by either
    // name collates as the invariant one (the empty name).
    for (const QString& name :
         {locale.name().replace(QLatin1Char('_'), QLatin1Char('-')), locale.bcp47Name()}) {
        const std::wstring wide = name.toStdWString();
        if (IsValidLocaleName(wide.c_str())) {
            m_localeName = wide;
            return;
        }
    }
}

void WindowsCollation::appendSortKey(QStringView text, LargeArray<uint8_t>& bytes) const {
    // LCMapStringEx refuses a source of length 0; an empty text is given as an empty C string.
    const auto* source = text.isEmpty() ? L"" : reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = text.isEmpty() ? -1 : static_cast<int>(text.size());
    // With LCMAP_SORTKEY the destination is a byte buffer and its size is counted in bytes. A key
    // is rarely longer than this; a longer one is asked for again at the size Windows gives.
    const size_t start = bytes.size();
    int room = 16 + static_cast<int>(text.size()) * 6;
    for (int attempt = 0; attempt < 2; ++attempt) {
        bytes.resize(start + static_cast<size_t>(room));
        const int written =
            LCMapStringEx(m_localeName.c_str(), CollationFlags, source, length,
                          reinterpret_cast<LPWSTR>(bytes.data() + start), room, nullptr, nullptr, 0);
        if (written > 0) {
            bytes.resize(start + static_cast<size_t>(written));
            return;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        room = LCMapStringEx(m_localeName.c_str(), CollationFlags, source, length, nullptr, 0, nullptr,
                             nullptr, 0);
        if (room <= 0) break;
    }
    bytes.resize(start);
}

}  // namespace varrow

#endif
