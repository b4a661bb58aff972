# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix: GCC with posix
# threads, which std::thread and Qt need). The Windows Qt is found through CMAKE_PREFIX_PATH (or
# VARROW_WINDOWS_QT); its moc, rcc and uic are the host's (QT_HOST_PATH, Debian's qt6-base-dev-tools of
# the same version).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(VARROW_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VARROW_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARROW_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VARROW_MINGW}-windres)
set(CMAKE_AR /usr/bin/${VARROW_MINGW}-ar)
set(CMAKE_RANLIB /usr/bin/${VARROW_MINGW}-ranlib)

if(NOT VARROW_WINDOWS_QT AND DEFINED ENV{VARROW_WINDOWS_QT})
  set(VARROW_WINDOWS_QT $ENV{VARROW_WINDOWS_QT})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARROW_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH /usr/${VARROW_MINGW} ${VARROW_WINDOWS_QT})
if(VARROW_WINDOWS_QT)
  list(APPEND CMAKE_PREFIX_PATH ${VARROW_WINDOWS_QT})
endif()
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under Wine; scripts/windows/wine.sh gives each run the project's prefix.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine.sh)
endif()
