/*
 * Builds errors from a message with an optional file and cause, and formats those two as one line.
 */
#include "core/base/errors.h"

#include <QDir>
#include <QFileInfo>

namespace varrow {

// The UTF-8 copy is made from m_message, as the parameter is already moved from; this needs
// m_message declared before m_utf8.
VarrowError::VarrowError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

VarrowError::VarrowError(QString message, QString fileName, QString cause)
    : m_message(std::move(message)),
      m_utf8(m_message.toStdString()),
      m_fileName(std::move(fileName)),
      m_cause(std::move(cause)) {}

QString fileCauseLine(const VarrowError& error) {
    if (error.cause().isEmpty()) return {};
    if (error.fileName().isEmpty()) return error.cause();
    return QDir::toNativeSeparators(QFileInfo(error.fileName()).absoluteFilePath()) + QStringLiteral(": ") +
           error.cause();
}

}  // namespace varrow
