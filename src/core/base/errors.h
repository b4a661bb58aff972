#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace varrow {

// Base of every error Varrow raises on purpose: the message is the text the user sees. An error about
// a file may also know which file and why, in plain words ("The file does not exist.", "The file ends
// at byte 0, expected 1 byte from byte 0."); both programs show that on a line of its own.
class VarrowError : public std::exception {
public:
    explicit VarrowError(QString message);
    VarrowError(QString message, QString fileName, QString cause);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }
    // Empty when the error does not know them.
    const QString& fileName() const noexcept { return m_fileName; }
    const QString& cause() const noexcept { return m_cause; }

private:
    QString m_message;
    std::string m_utf8;
    QString m_fileName;
    QString m_cause;
};

// The line that names the file and the cause: "/games/career.fm: The file does not exist."; empty
// when the error knows no cause.
QString fileCauseLine(const VarrowError& error);

// A file cannot be opened (missing, locked by a writer, no permission).
class AccessDeniedError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// The data is truncated or malformed.
class FileCorruptError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// A record inside a table failed to load; Position is the stream position at that moment.
class LoadError : public VarrowError {
public:
    LoadError(QString message, int64_t streamPosition)
        : VarrowError(std::move(message)), position(streamPosition) {}
    // Keeps the file and the cause of the error it wraps.
    LoadError(QString message, int64_t streamPosition, const VarrowError& wrapped)
        : VarrowError(std::move(message), wrapped.fileName(), wrapped.cause()), position(streamPosition) {}
    int64_t position;
};

// Misuse of a stream (a write to a read-only stream, an unknown seek origin).
class StreamError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// The platform could not open a file; loaders translate it into their own AccessDeniedError.
class FileStreamError : public StreamError {
public:
    using StreamError::StreamError;
};

}  // namespace varrow
