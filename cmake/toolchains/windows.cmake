# 64-bit Windows, built by Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix)
# and, for its tests, run by Wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime, libgcc and the threads library linked in, so that a
# program needs no DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Only the tests run what is built: a build without them needs no Wine.
if(BUILD_TESTING OR PIECEWISE_DEVELOPER_MODE)
  find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine)
  if(NOT WINE)
    message(FATAL_ERROR "The tests run under Wine: install the Debian packages wine and wine64")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE})
endif()
