#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

namespace varrow {

// Where a buffered reader takes its bytes from: a file on disk, or bytes in memory (fuzzing, tests).
class StreamSource {
public:
    virtual ~StreamSource() = default;
    virtual int64_t size() const = 0;
    // Copies up to count bytes starting at position; returns how many were copied.
    virtual int64_t readAt(int64_t position, char* destination, int64_t count) = 0;
    // The file read from; empty for bytes in memory.
    virtual QString fileName() const { return {}; }
};

// A file opened read-only. Nothing Varrow reads is ever opened for writing.
class FileSource : public StreamSource {
public:
    // Raises FileStreamError when the file cannot be opened.
    explicit FileSource(const QString& fileName);
    int64_t size() const override { return m_size; }
    int64_t readAt(int64_t position, char* destination, int64_t count) override;
    int64_t readCount() const { return m_readCount; }
    QString fileName() const override { return m_file.fileName(); }

private:
    QFile m_file;
    int64_t m_size = 0;
    int64_t m_readCount = 0;
};

class MemorySource : public StreamSource {
public:
    explicit MemorySource(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    int64_t size() const override { return m_bytes.size(); }
    int64_t readAt(int64_t position, char* destination, int64_t count) override;
    // How often the reader went to the source; lets tests see that the buffer serves re-reads.
    int64_t readCount() const { return m_readCount; }

private:
    QByteArray m_bytes;
    int64_t m_readCount = 0;
};

}  // namespace varrow
