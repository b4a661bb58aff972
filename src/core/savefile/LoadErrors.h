#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace varrow {

// Base of every error Varrow raises on purpose: the message is the text the user sees.
class EVarrowError : public std::exception {
public:
    explicit EVarrowError(QString message);
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

// A file cannot be opened (missing, locked by a writer, no permission).
class EAccessDeniedError : public EVarrowError {
public:
    using EVarrowError::EVarrowError;
};

// The data is truncated or malformed.
class EFileCorruptError : public EVarrowError {
public:
    using EVarrowError::EVarrowError;
};

// A record inside a table failed to load; Position is the stream position at that moment.
class EFMLoadError : public EVarrowError {
public:
    EFMLoadError(QString message, int64_t position) : EVarrowError(std::move(message)), Position(position) {}
    int64_t Position;
};

// Misuse of a stream (a write to a read-only stream, an unknown seek origin).
class EStreamError : public EVarrowError {
public:
    using EVarrowError::EVarrowError;
};

// The platform could not open a file; loaders translate it into their own EAccessDeniedError.
class EFileStreamError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

}  // namespace varrow
