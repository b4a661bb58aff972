/*
 * Both constructors build the owned source before the reader base, which takes a reference to it
 * and asks for its size.
 */
#include "savefile/BufferedFileStream.h"

namespace varrow {

TBufferedFileStream::TBufferedFileStream(const QString& fileName, int32_t bufferSize)
    : TBufferedFileStream(std::make_unique<TFileSource>(fileName), bufferSize) {}

TBufferedFileStream::TBufferedFileStream(std::unique_ptr<TStreamSource> source, int32_t bufferSize)
    : detail::TOwnedSource(std::move(source)), TBufferedStreamReader(*FOwnedSource, bufferSize) {}

}  // namespace varrow
