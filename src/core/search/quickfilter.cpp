#include "core/search/quickfilter.h"

namespace varrow {

namespace {

// Letters that stand alone in Unicode, without a base letter and a mark to take apart, and the plain
// letters a filter text finds them by.
struct PlainForm {
    char16_t letter;
    const char16_t* plain;
};
// clang-format off
constexpr PlainForm PlainForms[] = {
    {u'ø', u"o"},  {u'đ', u"d"},  {u'ł', u"l"},  {u'ħ', u"h"},  {u'ı', u"i"},
    {u'æ', u"ae"}, {u'œ', u"oe"}, {u'ß', u"ss"}, {u'þ', u"th"}, {u'ð', u"d"},
};
// clang-format on

QStringView plainForm(char16_t c) {
    for (const PlainForm& form : PlainForms)
        if (form.letter == c) return form.plain;
    return {};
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
