#include "core/io/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/platform.h"

namespace varrow {

namespace {

// The special folders of the system whose entries stand for other files (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1): a rename beside them would never reach the file they stand for.
bool inSpecialFolder(const std::filesystem::path& path) {
#ifdef _WIN32
    Q_UNUSED(path);
    return false;
#else
    const std::string text = path.lexically_normal().string();
    return text.rfind("/dev/", 0) == 0 || text.rfind("/proc/", 0) == 0;
#endif
}

#ifdef _WIN32
// The device a name stands for: "\\.\NUL" for NUL, nul.txt or C:\any\folder\NUL, a name in the device
// namespace (\\.\pipe\name) as it is; empty for a file. The names NUL, CON, PRN, AUX, COM1-9 and
// LPT1-9 stand for their devices in every folder and with any extension; nothing can be renamed over
// them, and Qt would open them as files in the folder.
QString windowsDevice(const QString& fileName) {
    const QString native = QDir::toNativeSeparators(fileName);
    if (native.startsWith(QLatin1String("\\\\.\\"))) return native;
    const QString name =
        native.section(QLatin1Char('\\'), -1).section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    const bool numbered = name.size() == 4 &&
                          (name.startsWith(QLatin1String("COM")) || name.startsWith(QLatin1String("LPT"))) &&
                          name.at(3) >= QLatin1Char('1') && name.at(3) <= QLatin1Char('9');
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (name == QLatin1String(device)) return QStringLiteral("\\\\.\\") + name;
    return numbered ? QStringLiteral("\\\\.\\") + name : QString();
}
#endif

}  // namespace

QString failureReason(const QIODevice& device, int errnoValue) {
    QString reason = device.errorString();
    if ((reason.isEmpty() || reason == QLatin1String("Unknown error")) && errnoValue != 0)
        reason = QString::fromLocal8Bit(std::strerror(errnoValue));
    if (reason.isEmpty() || reason == QLatin1String("Unknown error")) reason = QStringLiteral("Write failed");
    return reason;
}

QString writeFailedMessage(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot write to \"%1\". %2").arg(fileName, reason);
}

bool OutputFile::writesInPlace(const QString& fileName) {
#ifdef _WIN32
    if (!windowsDevice(fileName).isEmpty()) return true;
#endif
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(platform::nativePath(fileName), error);
    if (error) return false;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return false;
    if (!std::filesystem::is_regular_file(status)) return true;
    // A regular file reached through /dev/stdout or a link to it: follow the links one by one.
    for (int hop = 0; hop < 40; ++hop) {
        if (inSpecialFolder(path)) return true;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error) return false;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) return false;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return false;
}

OutputFile::OutputFile(QString fileName) : m_fileName(std::move(fileName)) {}

OutputFile::~OutputFile() = default;

void OutputFile::open() {
    QFileDevice* device = nullptr;
    if (writesInPlace(m_fileName)) {
        // A regular file behind /dev/stdout is appended to, so that it stays as the shell opened it; a
        // pipe or a device is simply written to.
#ifdef _WIN32
        const QString deviceName = windowsDevice(m_fileName);
        m_file = std::make_unique<QFile>(deviceName.isEmpty() ? m_fileName : deviceName);
#else
        m_file = std::make_unique<QFile>(m_fileName);
#endif
        device = m_file.get();
        const QIODevice::OpenMode mode =
            QFileInfo(m_fileName).isFile() ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly;
        errno = 0;
        if (m_file->open(mode)) return;
    } else {
        m_saveFile = std::make_unique<QSaveFile>(m_fileName);
        device = m_saveFile.get();
        errno = 0;
        if (m_saveFile->open(QIODevice::WriteOnly)) return;
    }
    const QString reason = failureReason(*device, errno);
    throw WriteError(QStringLiteral("Cannot create file \"%1\". %2").arg(m_fileName, reason), reason);
}

QIODevice& OutputFile::device() {
    if (m_saveFile) return *m_saveFile;
    return *m_file;
}

void OutputFile::commit() {
    errno = 0;
    bool ok = false;
    QFileDevice* device = nullptr;
    if (m_saveFile) {
        device = m_saveFile.get();
        ok = m_saveFile->commit();
    } else if (m_file) {
        device = m_file.get();
        // A write that failed earlier (a large one bypasses the buffer) counts as well.
        ok = m_file->error() == QFileDevice::NoError && m_file->flush();
        if (ok) m_file->close();
    }
    if (!device) return;
    if (!ok) {
        const QString reason = failureReason(*device, errno);
        throw WriteError(writeFailedMessage(m_fileName, reason), reason);
    }
}

}  // namespace varrow
