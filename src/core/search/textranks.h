#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

namespace varrow {

// The rank of each text in the order of TextOrder (the user's locale, ignoring letter case): a text
// sorts before another exactly when its rank is lower, and texts that compare equal share a rank.
// Once a list's texts have ranks, every sort of it is a sort of integers.
//
// Texts that share their characters (the same club's name for all its players) are collated once;
// the rest is collated on both processor cores.
std::vector<uint32_t> collatedRanks(const std::vector<QString>& texts, const QLocale& locale = QLocale());

}  // namespace varrow
