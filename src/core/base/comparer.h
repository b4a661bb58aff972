#pragma once

#include <cstdint>

namespace varrow {

// Collects small signed values and answers the largest; 0 when nothing was added. It keeps only the
// running maximum: the group maxima of every player go through it, so it must not allocate.
class Comparer {
public:
    void add(int8_t value) {
        if (!m_any || value > m_max) m_max = value;
        m_any = true;
    }
    int8_t max() const;

private:
    int8_t m_max = 0;
    bool m_any = false;
};

}  // namespace varrow
