#pragma once

#include <QString>

#include <memory>

#include "savefile/BufferedStreamReader.h"
#include "savefile/StreamSource.h"

namespace varrow {

namespace detail {
// Base-from-member: the source must exist before the reader base that keeps a reference to it.
struct TOwnedSource {
    explicit TOwnedSource(std::unique_ptr<TStreamSource> source) : FOwnedSource(std::move(source)) {}
    std::unique_ptr<TStreamSource> FOwnedSource;
};
}  // namespace detail

// A buffered reader that owns its source: a file opened read-only, or bytes handed over in memory.
class TBufferedFileStream : private detail::TOwnedSource, public TBufferedStreamReader {
public:
    static constexpr int32_t DefaultBufferSize = 65536;

    // Raises EFileStreamError when the file cannot be opened.
    explicit TBufferedFileStream(const QString& fileName, int32_t bufferSize = DefaultBufferSize);
    explicit TBufferedFileStream(std::unique_ptr<TStreamSource> source, int32_t bufferSize = DefaultBufferSize);

    TStreamSource& Source() const { return *FOwnedSource; }
};

}  // namespace varrow
