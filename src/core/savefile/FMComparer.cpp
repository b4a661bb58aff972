/*
 * GetMax needs no check for emptiness, because the maximum starts at 0.
 */
#include "savefile/FMComparer.h"

namespace varrow {

int8_t TFMComparer::GetMax() const { return FMax; }

}  // namespace varrow
