#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/largepages.h"

namespace varrow {

// A text as the quick filter compares it: case-folded, accents and other marks taken off, and the
// letters that carry no separate mark (ø, æ, ß ...) written as their plain forms.
QString foldForFilter(const QString& text);

// Appends the folded form of a text, as foldForFilter() gives it. The letters of the Latin scripts
// are folded one by one from a table worked out once; a text with any other letter takes the whole
// of foldForFilter().
void appendFolded(QString& folded, QStringView text);

// The list's quick filter: which of a fill's players hold a text in their name, club or nation,
// ignoring case and accents. The searchable texts are folded once per game (setGameTexts), on both
// cores, so that a fill only says which of the game's players it lists and its first key finds them
// ready; a fill of players from elsewhere has its own texts folded at its first key. A key then
// costs one search through the folded texts, and a text that grows from the previous one looks
// again only at the players kept before when they are few.
class QuickFilter {
public:
    // Appends the searchable text of a player, by his number, to the text given. For the game's
    // texts it is called from two threads at once: it must only read, and give the same texts until
    // the texts are set again.
    using AppendText = std::function<void(int32_t, QString&)>;

    QuickFilter() = default;
    QuickFilter(const QuickFilter&) = delete;
    QuickFilter& operator=(const QuickFilter&) = delete;

    // The texts of every player of a game, by the game's numbering (count 0: none), folded at once,
    // half of them on the other core. Where that runs out of memory, the first key folds them again
    // and reports it. The filter is left with an empty fill; the text stays.
    void setGameTexts(int32_t count, AppendText appendText);
    // Whether the filter holds the texts of a game of count players.
    bool hasGameTexts(int32_t count) const { return m_gameCount == count && count > 0; }
    // A new fill of players of the game: the game's number of each. The text stays and is applied.
    void setFill(LargeArray<int32_t> gameIndexes);
    // A new fill of count players (0: the list was emptied) with texts of their own, folded when first
    // searched. The text stays and is applied.
    void setFill(int32_t count, AppendText appendText);
    // Sets the text and works out who is kept. An empty text (or only spaces) keeps everyone and
    // makes the filter inactive.
    void setText(const QString& text);

    const QString& text() const { return m_text; }
    bool active() const { return !m_folded.isEmpty(); }
    // Whether the player at a position in the fill is kept; everyone while the filter is inactive.
    bool keeps(int32_t result) const { return !active() || m_kept[static_cast<size_t>(result)]; }

private:
    // Folded texts one after the other, each starting at starts[i]; starts has one more entry than
    // texts, or none while they are not folded.
    struct Texts {
        QString all;
        std::vector<qsizetype> starts;

        bool folded(int32_t count) const { return starts.size() == static_cast<size_t>(count) + 1; }
        QStringView textOf(size_t i) const {
            return QStringView(all).mid(starts[i], starts[i + 1] - starts[i]);
        }
        // Folds the texts from begin to end, numbered from 0 here.
        void fold(int32_t begin, int32_t end, const AppendText& appendText);
        // Folds count texts, the second half on another thread.
        void foldOnTwoCores(int32_t count, const AppendText& appendText);
        // Forgets them, keeping the memory: a fresh buffer costs its pages again.
        void clear();
    };

    // The texts the fill is searched in, folded by now.
    const Texts& searchedTexts();
    // Works out m_kept for m_folded; previous is the folded text before it.
    void findKept(const QString& previous);
    // Marks every text that holds the folded text, in one pass over all of them.
    size_t markEverywhere(const Texts& texts, std::vector<bool>& marks) const;
    // The same for a text of one letter.
    static size_t markHolders(const Texts& texts, char16_t letter, std::vector<bool>& marks);

    QString m_text;
    QString m_folded;

    // The game's texts.
    Texts m_gameTexts;
    int32_t m_gameCount = 0;
    AppendText m_gameText;

    // The fill: m_count players, each the game's player at m_gameIndexes[i] or, while that is empty,
    // with his own text in m_fillTexts.
    int32_t m_count = 0;
    LargeArray<int32_t> m_gameIndexes;
    // The fill is the game's players, all of them, in the game's order (a search of everyone).
    bool m_wholeGameInOrder = false;
    AppendText m_fillText;
    Texts m_fillTexts;

    std::vector<bool> m_kept;
    size_t m_keptCount = 0;
    // The game's texts that hold the folded text, while a fill of the game's players is searched.
    std::vector<bool> m_gameMarks;
};

}  // namespace varrow
