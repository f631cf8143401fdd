# Builds MUR-GM for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads variant, which
# C++ threads and std::filesystem need). The programs run under Wine through CTest, so the
# tests of the Windows build run here too.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# MUR_QT_PREFIX: a Qt built for Windows (tools/package-windows builds one), for the windows.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${MUR_QT_PREFIX})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MUR_QT_PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own run-time goes into each program and each DLL (Qt's among them), so that no
# run-time DLL has to lie beside them. No link time in the file's header: the same sources make
# the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")

find_program(MUR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT MUR_WINE)
  find_program(MUR_WINE NAMES wine64 wine)
endif()
if(MUR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MUR_WINE})
endif()
