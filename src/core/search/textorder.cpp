#include "core/search/textorder.h"

namespace varrow {

TextOrder::TextOrder(const QLocale& locale) : m_collator(locale) {
#ifndef _WIN32
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
#endif
}

TextSortKey TextOrder::sortKey(const QString& text) const {
    return m_collator.sortKey(text.toCaseFolded());
}

TextSortKey TextOrder::sortKeyFolding(QString& text) const {
    text = std::move(text).toCaseFolded();
    return m_collator.sortKey(text);
}

int TextOrder::compare(const QString& a, const QString& b) const {
    const int result = sortKey(a).compare(sortKey(b));
    return (result > 0) - (result < 0);
}

}  // namespace varrow
