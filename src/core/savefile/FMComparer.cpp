#include "savefile/FMComparer.h"

#include <algorithm>

namespace varrow {

int8_t TFMComparer::GetMax() const {
    return FValues.empty() ? int8_t{0} : *std::max_element(FValues.begin(), FValues.end());
}

}  // namespace varrow
