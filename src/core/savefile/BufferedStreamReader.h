#pragma once

#include <cstdint>
#include <memory>

namespace varrow {

class TStreamSource;

enum TSeekOrigin : uint16_t { soBeginning = 0, soCurrent = 1, soEnd = 2 };

// A read-only stream over a source with one fixed read buffer. Seeks only move the position; the
// source is touched only when a read starts outside the buffered window. The saved game is read
// almost entirely forward in reads of one to four bytes, which this turns into one source read per
// buffer.
class TBufferedStreamReader {
public:
    TBufferedStreamReader(TStreamSource& source, int32_t bufferSize);
    virtual ~TBufferedStreamReader();
    TBufferedStreamReader(const TBufferedStreamReader&) = delete;
    TBufferedStreamReader& operator=(const TBufferedStreamReader&) = delete;

    // Copies up to count bytes; fewer only at the end of the data.
    virtual int64_t Read(void* destination, int64_t count);
    int64_t Seek(int64_t offset, uint16_t origin);
    // Always raises: these streams never write.
    int64_t Write(const void* source, int64_t count);

    int64_t Size() const { return FSize; }
    int64_t Position() const { return FPosition; }
    int64_t BytesLeft() const { return FSize - FPosition; }

protected:
    // True when count bytes at the position can be served straight from the buffer.
    bool InWindow(int64_t count) const {
        return FPosition >= FBufferStart && FPosition + count <= FWindowEnd;
    }
    const char* WindowData() const { return FBuffer.get() + (FPosition - FBufferStart); }

    TStreamSource& FSource;
    int64_t FSize;
    int32_t FBufferSize;
    std::unique_ptr<char[]> FBuffer;
    int64_t FBufferStart = 0;
    int64_t FPosition = 0;
    bool FBufferLoaded = false;
    // End of the bytes in the buffer that may be handed out: the window or the data, whichever ends first.
    int64_t FWindowEnd = 0;

private:
    void FillBuffer();
};

}  // namespace varrow
