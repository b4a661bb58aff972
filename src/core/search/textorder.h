#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

#ifdef _WIN32
#include "core/search/windowscollation.h"
#endif

namespace varrow {

// What a sort compares. Windows makes its own keys (windowscollation.h): Qt's are unsound there.
#ifdef _WIN32
using TextSortKey = WindowsSortKey;
#else
using TextSortKey = QCollatorSortKey;
#endif

// The order of texts in the result list, the team search and everywhere Varrow sorts names: the
// user's locale, ignoring letter case. Comparisons are made of the same sort keys a sort builds, so
// a sorted list is always in the order of its own comparison, whatever the locale. (The C and POSIX
// locales compare texts ignoring case but build their keys from the texts as they are; the keys here
// are made of case-folded texts, which both agree on.)
class TextOrder {
public:
    explicit TextOrder(const QLocale& locale = QLocale());

    TextSortKey sortKey(const QString& text) const;
    // The same key, case-folding the text in place: a walk that makes many keys keeps one buffer.
    TextSortKey sortKeyFolding(QString& text) const;
    // Negative, zero or positive, exactly as sortKey(a).compare(sortKey(b)).
    int compare(const QString& a, const QString& b) const;

private:
#ifdef _WIN32
    WindowsCollator m_collator;
#else
    QCollator m_collator;
#endif
};

}  // namespace varrow
