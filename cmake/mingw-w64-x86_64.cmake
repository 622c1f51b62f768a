# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 GCC, the
# posix-threads flavour (std::thread and std::mutex need it; the win32
# flavour lacks them in GCC 12).
#
# scripts/windows-package hands this file to Qt's own toolchain file
# (QT_CHAINLOAD_TOOLCHAIN_FILE), which adds the cross-built Qt; the other
# cross-built libraries are found through JAEMU_WINDOWS_PREFIX.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT JAEMU_WINDOWS_PREFIX AND DEFINED ENV{JAEMU_WINDOWS_PREFIX})
  set(JAEMU_WINDOWS_PREFIX "$ENV{JAEMU_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${JAEMU_WINDOWS_PREFIX})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES JAEMU_WINDOWS_PREFIX)
# Tools run on the build machine; headers, libraries and packages come from
# the Windows roots only, never from the host's /usr.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
