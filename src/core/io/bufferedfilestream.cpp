/*
 * Builds a buffered reader over a source it owns; a file name is first wrapped in a FileSource,
 * then handled alike.
 */
#include "core/io/bufferedfilestream.h"

namespace varrow {

BufferedFileStream::BufferedFileStream(const QString& fileName, int32_t bufferSize)
    : BufferedFileStream(std::make_unique<FileSource>(fileName), bufferSize) {}

BufferedFileStream::BufferedFileStream(std::unique_ptr<StreamSource> source, int32_t bufferSize)
    : detail::OwnedSource(std::move(source)), BufferedStreamReader(*m_ownedSource, bufferSize) {}

}  // namespace varrow
