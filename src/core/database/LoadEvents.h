#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace varrow {

using TStatusEvent = std::function<void(const QString&)>;
using TProgressEvent = std::function<void(int32_t percent)>;

// Percent done after item index of count: (index + 1) / count, in whole percent; 100 for an empty run.
inline int32_t ProgressPercent(int32_t index, int32_t count) {
    if (count <= 0) return 100;
    return static_cast<int32_t>((int64_t{index} + 1) * 100 / count);
}

// The status and progress pair that the database, its tables, the language database and the filter share.
class TLoadEvents {
public:
    TStatusEvent OnStatus;
    TProgressEvent OnProgress;

    void DoStatus(const QString& text) const {
        if (OnStatus) OnStatus(text);
    }
    void DoProgress(int32_t index, int32_t count) const {
        if (OnProgress) OnProgress(ProgressPercent(index, count));
    }
};

}  // namespace varrow
