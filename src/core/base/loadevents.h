#pragma once

#include <QString>
#include <algorithm>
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

// The progress of a walk over count items, reported when its percent changes: a walk over a quarter
// of a million records then costs one comparison per item for it, and the handler sees the same
// percents as with a report per item, without the repeats.
class ProgressSteps {
public:
    ProgressSteps(const LoadEvents& events, int32_t count)
        : m_events(events), m_count(count), m_next(events.onProgress ? 0 : INT32_MAX) {}

    // Item index of the walk is done.
    void advance(int32_t index) {
        if (index >= m_next) report(index);
    }

private:
    void report(int32_t index) {
        const int32_t percent = progressPercent(index, m_count);
        m_events.onProgress(percent);
        // The first index whose percent is higher: (i + 1) * 100 / count > percent.
        const int64_t next =
            (int64_t{percent} + 1) * m_count / 100 + ((int64_t{percent} + 1) * m_count % 100 != 0) - 1;
        m_next = next > index ? static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)) : index + 1;
    }

    const LoadEvents& m_events;
    int32_t m_count;
    int32_t m_next;
};

}  // namespace varrow
