#pragma once

#include <cstdint>
#include <memory>

namespace varrow {

class StreamSource;

enum class SeekOrigin : uint16_t { Begin = 0, Current = 1, End = 2 };

// A read-only stream over a source with one fixed read buffer. Seeks only move the position; the
// source is touched only when a read starts outside the buffered window. The saved game is read
// almost entirely forward in reads of one to four bytes, which this turns into one source read per
// buffer.
class BufferedStreamReader {
public:
    BufferedStreamReader(StreamSource& source, int32_t bufferSize);
    virtual ~BufferedStreamReader();
    BufferedStreamReader(const BufferedStreamReader&) = delete;
    BufferedStreamReader& operator=(const BufferedStreamReader&) = delete;

    // Copies up to count bytes; fewer only at the end of the data.
    virtual int64_t read(void* destination, int64_t count);
    int64_t seek(int64_t offset, SeekOrigin origin);
    // Always raises: these streams never write.
    int64_t write(const void* source, int64_t count);

    int64_t size() const { return m_size; }
    int64_t position() const { return m_position; }
    int64_t bytesLeft() const { return m_size - m_position; }

    // "Data file seems to be corrupt. Wanted to read N bytes, could only read M bytes.", for a read of
    // wanted bytes from byte start that got only got bytes; the data ends at byte end. The error
    // names the file and where it ends.
    [[noreturn]] void raiseShortRead(int64_t start, int64_t wanted, int64_t got, int64_t end) const;

protected:
    // True when count bytes at the position can be served straight from the buffer.
    bool inWindow(int64_t count) const {
        return m_position >= m_bufferStart && m_position + count <= m_windowEnd;
    }
    const char* windowData() const { return m_buffer.get() + (m_position - m_bufferStart); }

    StreamSource& m_source;
    int64_t m_size;
    int32_t m_bufferSize;
    std::unique_ptr<char[]> m_buffer;
    int64_t m_bufferStart = 0;
    int64_t m_position = 0;
    bool m_bufferLoaded = false;
    // End of the bytes in the buffer that may be handed out: the window or the data, whichever ends first.
    int64_t m_windowEnd = 0;

private:
    void fillBuffer();
};

}  // namespace varrow
