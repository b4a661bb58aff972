#include "core/search/quickfilter.h"

namespace varrow {

namespace {

// Letters that stand alone in Unicode, without a base letter and a mark to take apart.
QStringView plainForm(char16_t c) {
    switch (c) {
        case u'ø':
            return u"o";
        case u'đ':
            return u"d";
        case u'ł':
            return u"l";
        case u'ħ':
            return u"h";
        case u'ı':
            return u"i";
        case u'æ':
            return u"ae";
        case u'œ':
            return u"oe";
        case u'ß':
            return u"ss";
        case u'þ':
            return u"th";
        case u'ð':
            return u"d";
        default:
            return {};
    }
}

}  // namespace

QString foldForFilter(const QString& text) {
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        const QStringView plain = plainForm(c.unicode());
        if (plain.isEmpty())
            folded += c;
        else
            folded += plain;
    }
    return folded;
}

void QuickFilter::reset() {
    m_text.clear();
    m_folded.clear();
    m_texts.clear();
    m_kept.clear();
}

void QuickFilter::setText(const QString& text, int32_t count, const TextOf& textOf) {
    const QString previous = m_folded;
    m_text = text;
    m_folded = foldForFilter(text.trimmed());
    if (m_folded.isEmpty()) {
        m_kept.clear();
        return;
    }
    const auto size = static_cast<size_t>(count);
    if (m_texts.size() != size) {
        m_texts.clear();
        m_texts.reserve(size);
        for (int32_t i = 0; i < count; ++i) m_texts.push_back(foldForFilter(textOf(i)));
    }
    // Whoever holds the longer text holds the shorter one inside it: only those kept are looked at.
    const bool narrowing = !previous.isEmpty() && m_kept.size() == size && m_folded.contains(previous);
    if (!narrowing) m_kept.assign(size, true);
    for (size_t i = 0; i < size; ++i)
        if (m_kept[i]) m_kept[i] = m_texts[i].contains(m_folded);
}

}  // namespace varrow
