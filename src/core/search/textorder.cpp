#include "core/search/textorder.h"

#ifdef _WIN32
#include "core/search/collationkeys.h"
#endif

namespace varrow {

QString caseFolded(QString text) {
    // Only A to Z change in ASCII. Any other letter hands the text to Qt, which folds the letters
    // lowered here to themselves.
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i].unicode() < 0x80 && !(text[i] >= u'A' && text[i] <= u'Z')) ++i;
    if (i == size) return text;
    char16_t* letters = reinterpret_cast<char16_t*>(text.data());
    for (; i < size; ++i) {
        const char16_t c = letters[i];
        if (c >= 0x80) return std::move(text).toCaseFolded();
        if (c >= u'A' && c <= u'Z') letters[i] = static_cast<char16_t>(c + (u'a' - u'A'));
    }
    return text;
}

#ifdef _WIN32

namespace {

// The keys of two texts, case-folded as CollationKeys takes them.
struct KeyPair {
    KeyPair(const QLocale& locale, const QString& a, const QString& b) : keys(locale) {
        keys.append(caseFolded(a));
        keys.append(caseFolded(b));
    }
    CollationKeys keys;
};

}  // namespace

TextOrder::TextOrder(const QLocale& locale) : m_locale(locale) {}

int TextOrder::compare(const QString& a, const QString& b) const {
    return KeyPair(m_locale, a, b).keys.compare(0, 1);
}

int TextOrder::compareToPrefix(const QString& text, const QString& prefix) const {
    const KeyPair pair(m_locale, text, prefix);
    return pair.keys.compareToBeginning(0, pair.keys, 1);
}

#else

TextOrder::TextOrder(const QLocale& locale) : m_collator(locale) {
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TextOrder::compare(const QString& a, const QString& b) const {
    const int result = m_collator.sortKey(caseFolded(a)).compare(m_collator.sortKey(caseFolded(b)));
    return (result > 0) - (result < 0);
}

// Every text that begins with the prefix sorts at or after the prefix itself and before the prefix
// followed by the highest character, which ICU places after every letter.
int TextOrder::compareToPrefix(const QString& text, const QString& prefix) const {
    if (compare(text, prefix) < 0) return -1;
    return compare(text, prefix + QChar(0xFFFF)) < 0 ? 0 : 1;
}

#endif

}  // namespace varrow
