/*
 * Serves reads from one window of the source that begins at FBufferStart. Seek changes only
 * FPosition; the next Read notices a position outside the window and refills from there.
 * FillBuffer must follow each change of FBufferStart, since FWindowEnd and the buffered bytes
 * belong to that start.
 */
#include "savefile/BufferedStreamReader.h"

#include <algorithm>
#include <cstring>

#include "savefile/LoadErrors.h"
#include "savefile/StreamSource.h"

namespace varrow {

// A size below 1 becomes 1, because refills of no bytes would keep the loop in Read from ever
// ending.
TBufferedStreamReader::TBufferedStreamReader(TStreamSource& source, int32_t bufferSize)
    : FSource(source),
      FSize(source.Size()),
      FBufferSize(std::max<int32_t>(bufferSize, 1)),
      FBuffer(new char[static_cast<size_t>(FBufferSize)]) {}

TBufferedStreamReader::~TBufferedStreamReader() = default;

void TBufferedStreamReader::FillBuffer() {
    // What the source returns is not checked: a short fill at the end of the file leaves stale bytes
    // in the tail, and Read never hands those out because it never reads past Size.
    FSource.ReadAt(FBufferStart, FBuffer.get(), FBufferSize);
    FWindowEnd = std::min<int64_t>(FBufferStart + FBufferSize, FSize);
}

int64_t TBufferedStreamReader::Read(void* destination, int64_t count) {
    // Start and position are both 0 at first, so the window test below would accept the buffer
    // before it was filled.
    if (!FBufferLoaded) {
        FBufferStart = FPosition;
        FillBuffer();
        FBufferLoaded = true;
    }
    if (FPosition < FBufferStart || FPosition >= FBufferStart + FBufferSize) {
        FBufferStart = FPosition;
        FillBuffer();
    }
    int64_t n = count;
    if (FPosition + n > FSize) n = FSize - FPosition;
    if (n <= 0) return 0;

    char* out = static_cast<char*>(destination);
    const int64_t offset = FPosition - FBufferStart;
    const int64_t available = FBufferSize - offset;
    if (n <= available) {
        std::memcpy(out, FBuffer.get() + offset, static_cast<size_t>(n));
        FPosition += n;
        return n;
    }
    // The read crosses the window's end: with a 4-byte buffer filled at 0, 7 bytes from position 2
    // come as 2, then 4, then 1.
    std::memcpy(out, FBuffer.get() + offset, static_cast<size_t>(available));
    FPosition += available;
    int64_t done = available;
    while (done < n) {
        FBufferStart = FPosition;
        FillBuffer();
        const int64_t chunk = std::min<int64_t>(n - done, FBufferSize);
        std::memcpy(out + done, FBuffer.get(), static_cast<size_t>(chunk));
        FPosition += chunk;
        done += chunk;
    }
    return n;
}

int64_t TBufferedStreamReader::Seek(int64_t offset, uint16_t origin) {
    int64_t target = 0;
    switch (origin) {
        case soBeginning: target = offset; break;
        case soCurrent: target = FPosition + offset; break;
        case soEnd: target = FSize + offset; break;
        default: throw EStreamError(QStringLiteral("Unknown Seek Origin"));
    }
    // Targets outside the data are clamped without an error: on 10 bytes, -4 from soEnd gives 6
    // and -20 gives 0.
    FPosition = std::clamp<int64_t>(target, 0, FSize);
    return FPosition;
}

int64_t TBufferedStreamReader::Write(const void*, int64_t) {
    throw EStreamError(QStringLiteral("Read Only Stream, You can't write to it"));
}

}  // namespace varrow
