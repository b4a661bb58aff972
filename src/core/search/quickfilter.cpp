#include "core/search/quickfilter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VARROW_SSE2
#endif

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

// The folded form of every letter below U+0250 (Latin-1 and the Latin extensions A and B), as
// foldForFilter() gives it for the letter alone. Folding works letter by letter there: case folding
// and the compatibility decomposition map each letter on its own, and the marks they leave, which
// alone could be reordered across letters, are all taken off.
class FoldTable {
public:
    static constexpr char16_t Limit = 0x250;

    FoldTable() {
        for (char16_t c = 0; c < Limit; ++c) {
            m_start[c] = static_cast<uint16_t>(m_forms.size());
            const QString form = foldForFilter(QString(QChar(c)));
            m_forms += form;
            m_longest = std::max(m_longest, form.size());
        }
        m_start[Limit] = static_cast<uint16_t>(m_forms.size());
    }

    // The most letters one letter folds into ("¼" is "1⁄4").
    qsizetype longest() const { return m_longest; }
    const QChar* form(char16_t c) const { return m_forms.constData() + m_start[c]; }
    qsizetype length(char16_t c) const { return m_start[c + 1] - m_start[c]; }

private:
    std::array<uint16_t, Limit + 1> m_start{};
    QString m_forms;
    qsizetype m_longest = 1;
};

const FoldTable& foldTable() {
    static const FoldTable table;
    return table;
}

// Where a folded text occurs in the texts. One letter goes to the library's vector search; a longer
// text is looked for eight places at a time, by its first and last letters together, and only where
// both match are the letters between compared.
class TextFinder {
public:
    explicit TextFinder(QStringView needle) : m_needle(needle.utf16()), m_length(needle.size()) {}

    // The first position at or after from where the text occurs; -1 when it does not.
    qsizetype indexIn(QStringView haystack, qsizetype from) const {
        if (m_length == 1) return haystack.indexOf(QChar(m_needle[0]), from);
        const char16_t* h = haystack.utf16();
        const qsizetype last = m_length - 1;
        // The last position the text could start at.
        const qsizetype end = haystack.size() - m_length;
        const auto matchesAt = [&](qsizetype at) {
            return std::memcmp(h + at + 1, m_needle + 1, static_cast<size_t>(last - 1) * sizeof(char16_t)) ==
                   0;
        };
        qsizetype at = from;
#ifdef VARROW_SSE2
        const __m128i first = _mm_set1_epi16(static_cast<short>(m_needle[0]));
        const __m128i final = _mm_set1_epi16(static_cast<short>(m_needle[last]));
        for (; at + 7 <= end; at += 8) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + at));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + at + last));
            // Two bits per letter, one for each of its bytes.
            auto mask = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, final))));
            while (mask != 0) {
                const int bit = std::countr_zero(mask);
                if (matchesAt(at + bit / 2)) return at + bit / 2;
                mask &= ~(3u << bit);
            }
        }
#endif
        for (; at <= end; ++at)
            if (h[at] == m_needle[0] && h[at + last] == m_needle[last] && matchesAt(at)) return at;
        return -1;
    }

private:
    const char16_t* m_needle;
    qsizetype m_length;
};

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

void appendFolded(QString& folded, QStringView text) {
    const FoldTable& table = foldTable();
    const qsizetype start = folded.size();
    folded.resize(start + text.size() * table.longest());
    QChar* out = folded.data() + start;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= FoldTable::Limit) {
            folded.resize(start);
            folded += foldForFilter(text.toString());
            return;
        }
        const qsizetype length = table.length(u);
        if (length == 1)
            *out++ = *table.form(u);
        else
            out = std::copy_n(table.form(u), length, out);
    }
    folded.resize(out - folded.constData());
}

QuickFilter::~QuickFilter() {
    dropTexts();
}

void QuickFilter::dropTexts() {
    if (m_preparing.valid()) m_preparing.wait();
    m_preparing = {};
    // The memory stays for the next fill: a fresh buffer costs its pages again.
    m_texts.truncate(0);
    m_starts.clear();
}

void QuickFilter::setFill(int32_t count, AppendText appendText) {
    dropTexts();
    m_count = count;
    m_appendText = std::move(appendText);
    m_kept.clear();
    m_keptCount = 0;
    if (active())
        findKept(QString());
    else if (count > 0)
        m_preparing = std::async(std::launch::async, [this] { foldTexts(); });
}

void QuickFilter::foldTexts() {
    m_texts.truncate(0);
    m_starts.clear();
    m_starts.reserve(static_cast<size_t>(m_count) + 1);
    // About what a name, a club and a nation take; the buffer grows where they take more.
    m_texts.reserve(qsizetype{m_count} * 48);
    QString text;
    for (int32_t i = 0; i < m_count; ++i) {
        m_starts.push_back(m_texts.size());
        text.truncate(0);  // keeps the memory, unlike clear()
        m_appendText(i, text);
        appendFolded(m_texts, text);
    }
    m_starts.push_back(m_texts.size());
}

QStringView QuickFilter::textOf(size_t result) const {
    return QStringView(m_texts).mid(m_starts[result], m_starts[result + 1] - m_starts[result]);
}

void QuickFilter::findEverywhere() {
    std::fill(m_kept.begin(), m_kept.end(), false);
    m_keptCount = 0;
    const TextFinder finder(m_folded);
    const QStringView texts(m_texts);
    const qsizetype length = m_folded.size();
    size_t player = 0;
    for (qsizetype at = finder.indexIn(texts, 0); at >= 0; at = finder.indexIn(texts, at)) {
        while (m_starts[player + 1] <= at) ++player;
        const qsizetype end = m_starts[player + 1];
        // A match that runs on into the next player's text is no match.
        if (at + length > end) {
            ++at;
            continue;
        }
        m_kept[player] = true;
        ++m_keptCount;
        at = end;
    }
}

void QuickFilter::setText(const QString& text) {
    const QString previous = m_folded;
    m_text = text;
    m_folded = foldForFilter(text.trimmed());
    if (m_folded.isEmpty()) {
        m_kept.clear();
        m_keptCount = 0;
        return;
    }
    findKept(previous);
}

void QuickFilter::findKept(const QString& previous) {
    if (m_preparing.valid()) m_preparing.get();  // raises what the preparation raised
    const auto size = static_cast<size_t>(m_count);
    if (m_starts.size() != size + 1) foldTexts();
    // Whoever holds the longer text holds the shorter one inside it: when few were kept, only they
    // are looked at again.
    const bool narrowing = !previous.isEmpty() && m_kept.size() == size && m_folded.contains(previous);
    if (narrowing && m_keptCount < size / 8) {
        const TextFinder finder(m_folded);
        m_keptCount = 0;
        for (size_t i = 0; i < size; ++i) {
            if (!m_kept[i]) continue;
            m_kept[i] = finder.indexIn(textOf(i), 0) >= 0;
            m_keptCount += m_kept[i];
        }
        return;
    }
    m_kept.assign(size, false);
    findEverywhere();
}

}  // namespace varrow
