#include "core/io/writeguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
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

#ifdef _WIN32
// The volume and the file index: what a device and an inode are elsewhere. The same for every
// spelling of the file (another case, short names, a UNC path to a local share) and for its hard links.
std::optional<std::pair<uint64_t, uint64_t>> handleIdentity(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) return std::nullopt;
    return std::make_pair(static_cast<uint64_t>(info.dwVolumeSerialNumber),
                          (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

// The file index alone, for a handle whose volume Windows will not name. Wine hands a program the
// file its Unix parent opened for it (`wine varrow-cli.exe game.fm >> game.fm`) as such a handle.
std::optional<uint64_t> handleFileIndex(HANDLE handle) {
    FILE_ID_INFO info;
    if (!GetFileInformationByHandleEx(handle, FileIdInfo, &info, sizeof info)) return std::nullopt;
    uint64_t index = 0;
    std::memcpy(&index, info.FileId.Identifier, sizeof index);
    return index;
}

std::optional<std::pair<uint64_t, uint64_t>> fileIdentity(const QString& fileName) {
    // No access asked for: the file's attributes are enough, and a file another program holds open
    // can still be identified. Backup semantics let a folder be opened as well.
    const HANDLE handle = CreateFileW(platform::nativePath(fileName).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    auto identity = handleIdentity(handle);
    CloseHandle(handle);
    return identity;
}
#else
std::optional<std::pair<uint64_t, uint64_t>> fileIdentity(const QString& fileName) {
    struct stat info;
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0) return std::nullopt;
    return std::make_pair(static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino));
}
#endif

WriteGuard::FileKey keyOf(const QString& fileName) {
    WriteGuard::FileKey key;
    key.name = fileName;
    key.path = resolvedPath(fileName);
    key.identity = fileIdentity(fileName);
    return key;
}

bool sameFile(const WriteGuard::FileKey& a, const WriteGuard::FileKey& b) {
    if (a.identity && b.identity) {
        // A file whose volume is unknown is any file of its index: a refusal too many, never a file
        // written over.
        if (a.anyVolume || b.anyVolume) return a.identity->second == b.identity->second;
        return *a.identity == *b.identity;
    }
    // One of them does not exist (yet): only the same resolved path is the same file. Windows file
    // names are the same in any case.
    if (a.identity || b.identity) return false;
#ifdef _WIN32
    return a.path.compare(b.path, Qt::CaseInsensitive) == 0;
#else
    return a.path == b.path;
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
    FileKey key;
#ifdef _WIN32
    // A console or NUL takes any number of outputs, and a pipe has no file behind it: only a file on
    // disk is worth guarding.
    const HANDLE standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    if (standardOutput == nullptr || standardOutput == INVALID_HANDLE_VALUE ||
        GetFileType(standardOutput) != FILE_TYPE_DISK)
        return;
    key.identity = handleIdentity(standardOutput);
    if (!key.identity) {
        const std::optional<uint64_t> index = handleFileIndex(standardOutput);
        if (!index) return;
        key.identity = std::make_pair(uint64_t{0}, *index);
        key.anyVolume = true;
    }
#else
    struct stat info;
    if (::fstat(STDOUT_FILENO, &info) != 0) return;
    key.identity = std::make_pair(static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino));
    // A terminal or /dev/null takes any number of outputs; only a file or pipe is worth guarding.
    if (S_ISCHR(info.st_mode)) return;
#endif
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
}

void WriteGuard::clear() {
    m_inputs.clear();
    m_outputs.clear();
}

}  // namespace varrow
