/*
 * Makes the standard streams byte-exact on Windows and does nothing on other systems.
 */
#include "core/base/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <windows.h>
#endif

namespace varrow::platform {

void useExactStandardStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    const HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails when standard error is redirected, so only a real console is changed,
    // its other flags kept.
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode))
        SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#endif
}

}  // namespace varrow::platform
