#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <vector>

namespace varrow {

// The longest text the window's Name edit takes: more than any full name of the game.
constexpr int NameCriterionMaxLength = 255;

// Looks for one text inside names, ignoring letter case, in time linear in the name whatever the
// text: the text is case-folded and its table of partial matches built once (Knuth, Morris and
// Pratt), and a text longer than the name is not looked for at all. Letters compare as
// QString::contains with Qt::CaseInsensitive compares them: folded one code point at a time.
class NameSearch {
public:
    NameSearch() = default;
    explicit NameSearch(const QString& text);

    // Whether this search was made for exactly this string, without comparing the letters: true
    // only while the two share their data, which a change of either ends.
    bool isFor(const QString& text) const {
        return text.constData() == m_text.constData() && text.size() == m_text.size();
    }

    // Whether the parts, read one after another as one text, contain the text; an empty text is in
    // every name.
    bool foundIn(std::initializer_list<QStringView> parts) const;

private:
    QString m_text;
    std::u16string m_folded;
    // For each length of a partial match, the length of the longest proper prefix of the text that
    // is also a suffix of that match.
    std::vector<size_t> m_fallback;
};

}  // namespace varrow
