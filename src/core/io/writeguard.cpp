#include "core/io/writeguard.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace varrow {

namespace {

std::filesystem::path nativePath(const QString& fileName) {
#ifdef _WIN32
    return std::filesystem::path(fileName.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
#endif
}

// Two names of one file. A target that does not exist yet is no file anybody read; among outputs that
// may not exist yet, the absolute, cleaned spelling decides.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    if (std::filesystem::equivalent(nativePath(a), nativePath(b), error)) return true;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

[[noreturn]] void refuse(const QString& target) {
    throw WriteRefusedError(QStringLiteral("Varrow does not write over %1: this file was read or written "
                                           "in this run.")
                                .arg(target));
}

}  // namespace

void WriteGuard::addInput(const QString& fileName) {
    if (!fileName.isEmpty()) m_inputs.push_back(fileName);
}

void WriteGuard::check(const QString& target) const {
    for (const QString& input : m_inputs)
        if (sameFile(target, input)) refuse(target);
    for (const QString& output : m_outputs)
        if (sameFile(target, output)) refuse(target);
}

void WriteGuard::claimOutput(const QString& target) {
    check(target);
    m_outputs.push_back(target);
}

void WriteGuard::clear() {
    m_inputs.clear();
    m_outputs.clear();
}

}  // namespace varrow
