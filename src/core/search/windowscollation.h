#pragma once

// Sort keys from Windows itself. Qt 6.4's QCollatorSortKey is unusable on Windows: it sizes the key
// buffer in characters where LCMapStringEx counts bytes (half of each key is left uninitialised)
// and then compares keys as 16-bit units, so two keys of one text differ and keys disagree with
// QCollator::compare(). The Windows build makes its keys here instead.
#ifdef _WIN32

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <string>

namespace varrow {

// The bytes of LCMapStringEx's sort key; keys compare as unsigned bytes, in the order of
// CompareStringEx with the same locale and flags.
class WindowsSortKey {
public:
    int compare(const WindowsSortKey& other) const;

private:
    friend class WindowsCollator;
    QByteArray m_bytes;
};

// One locale's collation, ignoring letter case, as QCollator does it on Windows.
class WindowsCollator {
public:
    explicit WindowsCollator(const QLocale& locale);

    WindowsSortKey sortKey(const QString& text) const;
    // CompareStringEx: negative, zero or positive.
    int compare(const QString& a, const QString& b) const;

private:
    std::wstring m_localeName;  // empty: the invariant locale
};

}  // namespace varrow

#endif
