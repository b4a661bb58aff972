#pragma once

#include <cstdint>

namespace varrow {

// Collects small signed values and answers the largest; 0 when nothing was added. It keeps only the
// running maximum: the group maxima of every player go through it, so it must not allocate.
class TFMComparer {
public:
    void Add(int8_t value) {
        if (!FAny || value > FMax) FMax = value;
        FAny = true;
    }
    int8_t GetMax() const;

private:
    int8_t FMax = 0;
    bool FAny = false;
};

}  // namespace varrow
