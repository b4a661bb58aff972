#pragma once

#include <QString>
#include <cstddef>
#include <vector>

namespace varrow {

// The positions of the texts in the order of the user's locale, ignoring letter case; equal texts
// keep the order they came in.
std::vector<size_t> collatedOrder(const std::vector<QString>& texts);

}  // namespace varrow
