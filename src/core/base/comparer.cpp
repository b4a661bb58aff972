/*
 * Reads back the maximum that add() keeps, without resetting it.
 */
#include "core/base/comparer.h"

namespace varrow {

int8_t Comparer::max() const { return m_max; }

}  // namespace varrow
