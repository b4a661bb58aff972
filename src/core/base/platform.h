#pragma once

// The few facilities Varrow uses that neither the standard library nor Qt offers, each with a
// portable fallback. Nothing else in the tree includes a system-specific header.

#include <QFile>
#include <QString>
#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace varrow::platform {

// Asks the processor to fetch the memory at address ahead of its use; a hint only.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The name the file system knows a file by: UTF-16 on Windows, the file-name encoding elsewhere.
inline std::filesystem::path nativePath(const QString& fileName) {
#ifdef _WIN32
    return std::filesystem::path(fileName.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
#endif
}

// True when the stream writes to a terminal (not a file or a pipe).
inline bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

// Standard output and standard error carry exactly the bytes written to them, UTF-8 text and line
// ends alike. Windows would otherwise turn every line feed into CR LF (an export's own CR LF into
// CR CR LF) and show UTF-8 in a console as the ANSI code page; there a console is switched to UTF-8
// and to the terminal sequences the status line uses. Nothing to do elsewhere.
void useExactStandardStreams();

}  // namespace varrow::platform
