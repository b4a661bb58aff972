#include "core/search/namesearch.h"

namespace varrow {

namespace {

// Calls unit(c) for every UTF-16 unit of the text case-folded one code point at a time, as
// Qt::CaseInsensitive folds; an unpaired surrogate stays as it is.
template <class Unit>
bool forEachFolded(QStringView text, Unit unit) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[++i].unicode()));
            if (QChar::requiresSurrogates(folded)) {
                if (unit(QChar::highSurrogate(folded)) || unit(QChar::lowSurrogate(folded))) return true;
            } else if (unit(static_cast<char16_t>(folded))) {
                return true;
            }
        } else if (unit(static_cast<char16_t>(QChar::toCaseFolded(char32_t(c))))) {
            return true;
        }
    }
    return false;
}

}  // namespace

NameSearch::NameSearch(const QString& text) : m_text(text) {
    m_folded.reserve(static_cast<size_t>(text.size()));
    forEachFolded(text, [this](char16_t c) {
        m_folded.push_back(c);
        return false;
    });
    m_fallback.assign(m_folded.size(), 0);
    for (size_t i = 1, matched = 0; i < m_folded.size(); ++i) {
        while (matched > 0 && m_folded[i] != m_folded[matched]) matched = m_fallback[matched - 1];
        if (m_folded[i] == m_folded[matched]) ++matched;
        m_fallback[i] = matched;
    }
}

bool NameSearch::foundIn(std::initializer_list<QStringView> parts) const {
    if (m_folded.empty()) return true;
    // Folding keeps the number of units, so a longer text cannot be inside.
    qsizetype total = 0;
    for (QStringView part : parts) total += part.size();
    if (static_cast<size_t>(total) < m_folded.size()) return false;

    size_t matched = 0;
    const auto step = [this, &matched](char16_t c) {
        while (matched > 0 && c != m_folded[matched]) matched = m_fallback[matched - 1];
        if (c == m_folded[matched]) ++matched;
        return matched == m_folded.size();
    };
    for (QStringView part : parts)
        if (forEachFolded(part, step)) return true;
    return false;
}

}  // namespace varrow
