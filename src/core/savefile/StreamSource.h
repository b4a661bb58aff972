#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace varrow {

// Where a buffered reader takes its bytes from: a file on disk, or bytes in memory (fuzzing, tests).
class TStreamSource {
public:
    virtual ~TStreamSource() = default;
    virtual int64_t Size() const = 0;
    // Copies up to count bytes starting at position; returns how many were copied.
    virtual int64_t ReadAt(int64_t position, char* destination, int64_t count) = 0;
};

// A file opened read-only. Nothing Varrow reads is ever opened for writing.
class TFileSource : public TStreamSource {
public:
    // Raises EFileStreamError when the file cannot be opened.
    explicit TFileSource(const QString& fileName);
    int64_t Size() const override { return FSize; }
    int64_t ReadAt(int64_t position, char* destination, int64_t count) override;
    int64_t ReadCount() const { return FReadCount; }

private:
    QFile FFile;
    int64_t FSize = 0;
    int64_t FReadCount = 0;
};

class TMemorySource : public TStreamSource {
public:
    explicit TMemorySource(QByteArray bytes) : FBytes(std::move(bytes)) {}
    int64_t Size() const override { return FBytes.size(); }
    int64_t ReadAt(int64_t position, char* destination, int64_t count) override;
    // How often the reader went to the source; lets tests see that the buffer serves re-reads.
    int64_t ReadCount() const { return FReadCount; }

private:
    QByteArray FBytes;
    int64_t FReadCount = 0;
};

}  // namespace varrow
