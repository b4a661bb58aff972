#include "core/search/quickfilter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <future>
#include <new>
#include <ranges>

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

void QuickFilter::Texts::fold(int32_t begin, int32_t end, const AppendText& appendText) {
    clear();
    starts.reserve(static_cast<size_t>(end - begin) + 1);
    // About what a name, a club and a nation take; the buffer grows where they take more.
    all.reserve(qsizetype{end - begin} * 48);
    QString text;
    for (int32_t i = begin; i < end; ++i) {
        starts.push_back(all.size());
        text.truncate(0);  // keeps the memory, unlike clear()
        appendText(i, text);
        appendFolded(all, text);
    }
    starts.push_back(all.size());
}

void QuickFilter::Texts::foldOnTwoCores(int32_t count, const AppendText& appendText) {
    const int32_t middle = count / 2;
    Texts second;
    // Joined also when the first half raises: the future of std::async waits as it goes.
    std::future<void> helper =
        std::async(std::launch::async, [&] { second.fold(middle, count, appendText); });
    clear();
    all.reserve(qsizetype{count} * 48);
    fold(0, middle, appendText);
    helper.get();
    // The first half ends where the second begins.
    starts.pop_back();
    const qsizetype offset = all.size();
    all += second.all;
    starts.reserve(static_cast<size_t>(count) + 1);
    for (const qsizetype start : second.starts) starts.push_back(offset + start);
}

void QuickFilter::Texts::clear() {
    all.truncate(0);
    starts.clear();
}

void QuickFilter::setGameTexts(int32_t count, AppendText appendText) {
    // The fill refers to the texts that go.
    setFill(0, {});
    m_gameTexts.clear();
    m_gameCount = std::max(count, 0);
    m_gameText = std::move(appendText);
    if (m_gameCount == 0) return;
    try {
        m_gameTexts.foldOnTwoCores(m_gameCount, m_gameText);
    } catch (const std::bad_alloc&) {
        // Left unfolded: the first key tries again, and says so if it fails too.
        m_gameTexts.clear();
    }
}

void QuickFilter::setFill(LargeArray<int32_t> gameIndexes) {
    m_fillText = {};
    m_fillTexts.clear();
    m_count = static_cast<int32_t>(gameIndexes.size());
    m_gameIndexes = std::move(gameIndexes);
    m_wholeGameInOrder = m_count == m_gameCount && m_count > 0 &&
                         std::equal(m_gameIndexes.begin(), m_gameIndexes.end(), std::views::iota(0).begin());
    m_kept.clear();
    m_keptCount = 0;
    if (active()) findKept(QString());
}

void QuickFilter::setFill(int32_t count, AppendText appendText) {
    m_gameIndexes.clear();
    m_wholeGameInOrder = false;
    m_fillTexts.clear();
    m_fillText = std::move(appendText);
    m_count = count;
    m_kept.clear();
    m_keptCount = 0;
    if (active()) findKept(QString());
}

const QuickFilter::Texts& QuickFilter::searchedTexts() {
    if (m_gameIndexes.empty()) {
        if (!m_fillTexts.folded(m_count)) m_fillTexts.fold(0, m_count, m_fillText);
        return m_fillTexts;
    }
    // After a folding that ran out of memory, they are folded here.
    if (!m_gameTexts.folded(m_gameCount)) m_gameTexts.fold(0, m_gameCount, m_gameText);
    return m_gameTexts;
}

size_t QuickFilter::markEverywhere(const Texts& texts, std::vector<bool>& marks) const {
    if (m_folded.size() == 1) return markHolders(texts, m_folded[0].unicode(), marks);
    const TextFinder finder(m_folded);
    const QStringView all(texts.all);
    const std::vector<qsizetype>& starts = texts.starts;
    const qsizetype length = m_folded.size();
    size_t marked = 0;
    size_t text = 0;
    for (qsizetype at = finder.indexIn(all, 0); at >= 0; at = finder.indexIn(all, at)) {
        while (starts[text + 1] <= at) ++text;
        const qsizetype end = starts[text + 1];
        // A match that runs on into the next player's text is no match.
        if (at + length > end) {
            ++at;
            continue;
        }
        marks[text] = true;
        ++marked;
        at = end;
    }
    return marked;
}

size_t QuickFilter::markHolders(const Texts& texts, char16_t letter, std::vector<bool>& marks) {
    // Most players hold a common letter within their first few: each text is looked at only up to
    // its first one, eight letters at a time, with no search set up for it.
    const auto* all = reinterpret_cast<const char16_t*>(texts.all.utf16());
    const std::vector<qsizetype>& starts = texts.starts;
#ifdef VARROW_SSE2
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(letter));
#endif
    const auto holds = [&](const char16_t* at, const char16_t* end) {
#ifdef VARROW_SSE2
        for (; end - at >= 8; at += 8) {
            const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(letters, wanted)) != 0) return true;
        }
#endif
        return std::find(at, end, letter) != end;
    };
    size_t marked = 0;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        if (!holds(all + starts[i], all + starts[i + 1])) continue;
        marks[i] = true;
        ++marked;
    }
    return marked;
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
    const auto size = static_cast<size_t>(m_count);
    // Whoever holds the longer text holds the shorter one inside it: when few were kept, only they
    // are looked at again.
    const bool narrowing =
        !previous.isEmpty() && m_kept.size() == size && m_folded.contains(previous) && m_keptCount < size / 8;
    // Sized for the fill before the texts are asked for, which raises when folding them ran out of
    // memory: the list then asks about its rows safely.
    if (!narrowing) {
        m_kept.assign(size, false);
        m_keptCount = 0;
    }
    const Texts& texts = searchedTexts();
    const bool ofGame = !m_gameIndexes.empty();
    const TextFinder finder(m_folded);
    // Looks again at each player the candidate test lets through; the others are not kept.
    const auto findEach = [&](auto candidate) {
        m_keptCount = 0;
        for (size_t i = 0; i < size; ++i) {
            if (!candidate(i)) continue;
            const size_t at = ofGame ? static_cast<size_t>(m_gameIndexes[i]) : i;
            m_kept[i] = finder.indexIn(texts.textOf(at), 0) >= 0;
            m_keptCount += m_kept[i];
        }
    };
    if (narrowing) {
        findEach([&](size_t i) { return m_kept[i]; });
    } else if (!ofGame || m_wholeGameInOrder) {
        // The fill's own texts, or every player of the game in the game's order: a player's place
        // in the texts is his place in the fill.
        m_keptCount = markEverywhere(texts, m_kept);
    } else if (size < static_cast<size_t>(m_gameCount) / 4) {
        // A fill of a few of the game's players: their texts alone are looked through.
        findEach([](size_t) { return true; });
    } else {
        m_gameMarks.assign(static_cast<size_t>(m_gameCount), false);
        markEverywhere(texts, m_gameMarks);
        for (size_t i = 0; i < size; ++i) {
            m_kept[i] = m_gameMarks[static_cast<size_t>(m_gameIndexes[i])];
            m_keptCount += m_kept[i];
        }
    }
}

}  // namespace varrow
