#include "core/io/writeguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/base/platform.h"

namespace varrow {

namespace {

QString fromNative(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

// Absolute, with every symbolic link of the part that exists resolved: two spellings of a file that
// does not exist yet meet here.
QString resolvedPath(const QString& fileName) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(platform::nativePath(fileName), error);
    if (error) return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return QDir::cleanPath(fromNative(error ? absolute.lexically_normal() : resolved));
}

WriteGuard::FileKey keyOf(const QString& fileName) {
    WriteGuard::FileKey key;
    key.name = fileName;
    key.path = resolvedPath(fileName);
#ifndef _WIN32
    struct stat info;
    if (::stat(QFile::encodeName(fileName).constData(), &info) == 0)
        key.identity = std::make_pair(static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino));
#endif
    return key;
}

bool sameFile(const WriteGuard::FileKey& a, const WriteGuard::FileKey& b) {
    if (a.identity && b.identity) return *a.identity == *b.identity;
#ifdef _WIN32
    std::error_code error;
    if (std::filesystem::equivalent(platform::nativePath(a.path), platform::nativePath(b.path), error))
        return true;
    return a.path.compare(b.path, Qt::CaseInsensitive) == 0;
#else
    // One of them does not exist (yet): only the same resolved path is the same file.
    return !a.identity && !b.identity && a.path == b.path;
#endif
}

// The stored key, and the file now under the stored name: a file replaced since (a rename over it)
// is still the file the user means by that name.
bool matches(const WriteGuard::FileKey& key, const WriteGuard::FileKey& stored) {
    return sameFile(key, stored) || (!stored.name.isEmpty() && sameFile(key, keyOf(stored.name)));
}

}  // namespace

void WriteGuard::addInput(const QString& fileName) {
    if (!fileName.isEmpty()) m_inputs.push_back(keyOf(fileName));
}

void WriteGuard::addShortlistInput(const QString& fileName) {
    if (fileName.isEmpty()) return;
    FileKey key = keyOf(fileName);
    key.shortlist = true;
    m_inputs.push_back(std::move(key));
}

void WriteGuard::check(const QString& target, OutputKind kind) const {
    const FileKey key = keyOf(target);
    for (const FileKey& input : m_inputs)
        if (!(input.shortlist && kind == OutputKind::Shortlist) && matches(key, input))
            throw WriteRefusedError(
                QStringLiteral("Refusing to write \"%1\": Varrow read that file in this run and never writes "
                               "over a file it read.")
                    .arg(target));
    for (const FileKey& output : m_outputs) {
        if (matches(key, output))
            throw WriteRefusedError(
                QStringLiteral("Refusing to write \"%1\": another output of this run already goes to that "
                               "file.")
                    .arg(target));
    }
}

void WriteGuard::claimOutput(const QString& target, OutputKind kind) {
    check(target, kind);
    m_outputs.push_back(keyOf(target));
}

void WriteGuard::claimStandardOutput() {
#ifndef _WIN32
    struct stat info;
    if (::fstat(STDOUT_FILENO, &info) != 0) return;
    FileKey key;
    key.identity = std::make_pair(static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino));
    // A terminal or /dev/null takes any number of outputs; only a file or pipe is worth guarding.
    if (S_ISCHR(info.st_mode)) return;
    // Not even the loaded shortlist: standard output would be added to it, not replace it.
    for (const FileKey& input : m_inputs)
        if (matches(key, input))
            throw WriteRefusedError(
                QStringLiteral(
                    "Refusing to write to standard output: it goes to \"%1\", which Varrow read in "
                    "this run and never writes over.")
                    .arg(input.name));
    for (const FileKey& output : m_outputs)
        if (matches(key, output))
            throw WriteRefusedError(
                QStringLiteral("Refusing to write to standard output: it goes to \"%1\", another output of "
                               "this run.")
                    .arg(output.name));
    m_outputs.push_back(std::move(key));
#endif
}

void WriteGuard::clear() {
    m_inputs.clear();
    m_outputs.clear();
}

}  // namespace varrow
