#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace varrow {

// A text as the quick filter compares it: case-folded, accents and other marks taken off, and the
// letters that carry no separate mark (ø, æ, ß ...) written as their plain forms.
QString foldForFilter(const QString& text);

// The list's quick filter: which of a fill's players hold a text in their name, club or nation,
// ignoring case and accents. Each player's searchable text is folded once per fill, on the first
// filter; a text that grows from the previous one only looks again at the players kept before, so
// typing costs one pass over short texts, not one text per player and key.
class QuickFilter {
public:
    // The searchable text of a player, by his position in the fill.
    using TextOf = std::function<QString(int32_t)>;

    // Forgets the texts and the result: a new fill.
    void reset();
    // Sets the text for a fill of count players and works out who is kept. An empty text (or only
    // spaces) keeps everyone and makes the filter inactive.
    void setText(const QString& text, int32_t count, const TextOf& textOf);

    const QString& text() const { return m_text; }
    bool active() const { return !m_folded.isEmpty(); }
    // Whether the player at a position in the fill is kept; everyone while the filter is inactive.
    bool keeps(int32_t result) const { return !active() || m_kept[static_cast<size_t>(result)]; }

private:
    QString m_text;
    QString m_folded;
    std::vector<QString> m_texts;
    std::vector<bool> m_kept;
};

}  // namespace varrow
