#pragma once

// Sort keys from Windows itself. Qt 6.4's QCollatorSortKey is unusable on Windows: it sizes the key
// buffer in characters where LCMapStringEx counts bytes (half of each key is left uninitialised)
// and then compares keys as 16-bit units, so two keys of one text differ and keys disagree with
// QCollator::compare(). The Windows build makes its keys here instead.
#ifdef _WIN32

#include <QLocale>
#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/largepages.h"

namespace varrow {

// One locale's collation, ignoring letter case, as QCollator asks Windows for it.
class WindowsCollation {
public:
    explicit WindowsCollation(const QLocale& locale);

    // Appends the bytes of LCMapStringEx's sort key of text. Keys compare as unsigned bytes
    // (memcmp, the shorter first on a tie), in the order of CompareStringEx with the same locale.
    void appendSortKey(QStringView text, LargeArray<uint8_t>& bytes) const;

private:
    std::wstring m_localeName;
};

}  // namespace varrow

#endif
