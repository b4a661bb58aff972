#pragma once

#include <QString>
#include <memory>

#include "core/base/errors.h"

class QIODevice;
class QFile;
class QSaveFile;

namespace varrow {

// A file could not be created or written; the message names the file and the system's reason.
class WriteError : public FileStreamError {
public:
    WriteError(QString message, QString reason)
        : FileStreamError(std::move(message)), m_reason(std::move(reason)) {}
    // The system's reason alone ("No space left on device").
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// Where everything Varrow writes goes. A regular file (or a name that does not exist yet) is written
// to a temporary file beside it that replaces it only once every byte is written, so a failed write
// leaves the old file as it was. A target that exists and is not a regular file (a named pipe, a
// device, /dev/stdout, a symbolic link to one of them) is written to directly: replacing it by a new
// regular file would be wrong, and a rename beside a device is impossible.
class OutputFile {
public:
    explicit OutputFile(QString fileName);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Raises WriteError "Cannot create file "NAME". REASON" when the file cannot be opened.
    void open();
    QIODevice& device();
    // Every byte reaches the file, or WriteError "Cannot write to "NAME". REASON". Without commit the
    // temporary file is thrown away and a regular target stays untouched.
    void commit();

    const QString& fileName() const { return m_fileName; }
    // True when fileName would be written in place rather than replaced.
    static bool writesInPlace(const QString& fileName);

private:
    QString m_fileName;
    std::unique_ptr<QSaveFile> m_saveFile;
    std::unique_ptr<QFile> m_file;
};

// The reason a device failed, never "Unknown error": when the device knows no better, the system's
// text for errnoValue.
QString failureReason(const QIODevice& device, int errnoValue);
// "Cannot write to "NAME". REASON"
QString writeFailedMessage(const QString& fileName, const QString& reason);

}  // namespace varrow
