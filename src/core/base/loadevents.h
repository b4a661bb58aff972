#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace varrow {

using StatusEvent = std::function<void(const QString&)>;
using ProgressEvent = std::function<void(int32_t percent)>;

// Percent done after item index of count: (index + 1) / count, in whole percent; 100 for an empty run.
inline int32_t progressPercent(int32_t index, int32_t count) {
    if (count <= 0) return 100;
    return static_cast<int32_t>((int64_t{index} + 1) * 100 / count);
}

// The status and progress pair that the database, its tables, the language database and the filter share.
class LoadEvents {
public:
    StatusEvent onStatus;
    ProgressEvent onProgress;

    void doStatus(const QString& text) const {
        if (onStatus) onStatus(text);
    }
    void doProgress(int32_t index, int32_t count) const {
        if (onProgress) onProgress(progressPercent(index, count));
    }
};

}  // namespace varrow
