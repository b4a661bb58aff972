#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <future>
#include <vector>

namespace varrow {

// A text as the quick filter compares it: case-folded, accents and other marks taken off, and the
// letters that carry no separate mark (ø, æ, ß ...) written as their plain forms.
QString foldForFilter(const QString& text);

// Appends the folded form of a text, as foldForFilter() gives it. The letters of the Latin scripts
// are folded one by one from a table worked out once; a text with any other letter takes the whole
// of foldForFilter().
void appendFolded(QString& folded, QStringView text);

// The list's quick filter: which of a fill's players hold a text in their name, club or nation,
// ignoring case and accents. Each player's searchable text is folded once per fill into one buffer;
// a key then costs one search through that buffer, and a text that grows from the previous one
// looks again only at the players kept before when they are few. A fill made while no text is set
// has its texts folded on another thread, so that the first key finds them ready.
class QuickFilter {
public:
    // Appends the searchable text of a player, by his position in the fill, to the text given. It is
    // called from another thread while the texts are prepared: it must only read, and give the same
    // texts until the next fill.
    using AppendText = std::function<void(int32_t, QString&)>;

    QuickFilter() = default;
    ~QuickFilter();
    QuickFilter(const QuickFilter&) = delete;
    QuickFilter& operator=(const QuickFilter&) = delete;

    // A new fill of count players (0: the list was emptied). The text stays and is applied to it.
    void setFill(int32_t count, AppendText appendText);
    // Sets the text and works out who is kept. An empty text (or only spaces) keeps everyone and
    // makes the filter inactive.
    void setText(const QString& text);

    const QString& text() const { return m_text; }
    bool active() const { return !m_folded.isEmpty(); }
    // Whether the player at a position in the fill is kept; everyone while the filter is inactive.
    bool keeps(int32_t result) const { return !active() || m_kept[static_cast<size_t>(result)]; }

private:
    // Waits for the texts being prepared, and forgets them.
    void dropTexts();
    // Folds every player's text into m_texts, each starting at m_starts[i].
    void foldTexts();
    // Works out m_kept for m_folded; previous is the folded text before it.
    void findKept(const QString& previous);
    QStringView textOf(size_t result) const;
    // Marks in m_kept every player whose text holds the folded text, in one pass over all texts.
    void findEverywhere();

    QString m_text;
    QString m_folded;
    int32_t m_count = 0;
    AppendText m_appendText;
    // The folded texts of the fill, one after the other; m_starts has one more entry than players,
    // or none while the texts are not folded. Only the preparing thread touches them while it runs.
    QString m_texts;
    std::vector<qsizetype> m_starts;
    std::future<void> m_preparing;
    std::vector<bool> m_kept;
    size_t m_keptCount = 0;
};

}  // namespace varrow
