#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

namespace varrow {

// The order of texts in the result list, the team search and everywhere Varrow sorts names: the
// user's locale, ignoring letter case; the order of CollationKeys, in which lists are ranked.
// Comparisons are made of sort keys, so a sorted list is always in the order of its own comparison,
// whatever the locale. (The C and POSIX locales compare texts ignoring case but build their keys
// from the texts as they are; the keys here are made of case-folded texts, which both agree on.)
// The text case-folded exactly as QString::toCaseFolded() folds it. Plain ASCII, which most names
// are, is folded by hand in place; any other text goes to Qt, whose tables cost far more per letter.
QString caseFolded(QString text);

class TextOrder {
public:
    explicit TextOrder(const QLocale& locale = QLocale());

    // Negative, zero or positive, as a sort puts a before, with or after b.
    int compare(const QString& a, const QString& b) const;
    // Where text sorts against the texts that begin with prefix: negative before all of them,
    // positive after all of them, zero among them. Texts that begin otherwise may get a zero too
    // (one that differs from the prefix in an accent only, say), so a search narrowed this way
    // still looks at each text it keeps; none that begins with the prefix is left out.
    int compareToPrefix(const QString& text, const QString& prefix) const;

private:
#ifdef _WIN32
    // Qt's keys are unsound on Windows: the keys come from CollationKeys.
    QLocale m_locale;
#else
    QCollator m_collator;
#endif
};

}  // namespace varrow
