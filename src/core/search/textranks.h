#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace varrow {

// The rank of each text in the order of TextOrder (the user's locale, ignoring letter case): a text
// sorts before another exactly when its rank is lower, and texts that compare equal share a rank.
// Once a list's texts have ranks, every sort of it is a sort of integers.
//
// Texts equal in content (the same club's name for all its players) are collated once; the distinct
// ones are collated on both processor cores.
std::vector<uint32_t> collatedRanks(const std::vector<QString>& texts, const QLocale& locale = QLocale());

// The text of entry i.
using TextOf = std::function<QString(size_t i)>;
// The same ranks for count texts made when asked, where many are equal but each is made afresh (a
// player's position or second nation): each core makes half of them and keeps a text only the first
// time its content is met. textOf is called from two threads at once, so it must only read.
std::vector<uint32_t> collatedRanks(size_t count, const TextOf& textOf, const QLocale& locale = QLocale());

// Appends the text of entry i to the text given.
using AppendText = std::function<void(size_t i, QString& text)>;
// The same ranks for count texts written out when asked: for texts made afresh for each entry (a
// person's list name), which share no storage. Each core writes, folds and collates half of them in
// a buffer of its own, and no text is kept. appendText is called from two threads at once.
std::vector<uint32_t> collatedRanks(size_t count, const AppendText& appendText,
                                    const QLocale& locale = QLocale());

}  // namespace varrow
