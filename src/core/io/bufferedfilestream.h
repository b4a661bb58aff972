#pragma once

#include <QString>
#include <memory>

#include "core/io/bufferedstreamreader.h"
#include "core/io/streamsource.h"

namespace varrow {

namespace detail {
// Base-from-member: the source must exist before the reader base that keeps a reference to it.
struct OwnedSource {
    explicit OwnedSource(std::unique_ptr<StreamSource> source) : m_ownedSource(std::move(source)) {}
    std::unique_ptr<StreamSource> m_ownedSource;
};
}  // namespace detail

// A buffered reader that owns its source: a file opened read-only, or bytes handed over in memory.
class BufferedFileStream : private detail::OwnedSource, public BufferedStreamReader {
public:
    static constexpr int32_t defaultBufferSize = 65536;

    // Raises FileStreamError when the file cannot be opened.
    explicit BufferedFileStream(const QString& fileName, int32_t bufferSize = defaultBufferSize);
    explicit BufferedFileStream(std::unique_ptr<StreamSource> source, int32_t bufferSize = defaultBufferSize);

    StreamSource& source() const { return *m_ownedSource; }
};

}  // namespace varrow
