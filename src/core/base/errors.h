#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace varrow {

// Base of every error Varrow raises on purpose: the message is the text the user sees.
class VarrowError : public std::exception {
public:
    explicit VarrowError(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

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
