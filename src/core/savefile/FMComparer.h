#pragma once

#include <cstdint>
#include <vector>

namespace varrow {

// Collects small signed values and answers the largest; 0 when nothing was added.
class TFMComparer {
public:
    void Add(int8_t value) { FValues.push_back(value); }
    int8_t GetMax() const;

private:
    std::vector<int8_t> FValues;
};

}  // namespace varrow
