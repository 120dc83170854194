# Debian's cross compilers (g++-TRIPLET) and qemu-user, for the Debian
# architecture that PIECEWISE_DEBIAN_ARCH names, a row of
# cmake/debian_architectures.txt.
set(PIECEWISE_DEBIAN_ARCH "" CACHE STRING "The Debian architecture to build for")
# try_compile reads this file again, in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PIECEWISE_DEBIAN_ARCH)

include(${CMAKE_CURRENT_LIST_DIR}/../debian_architectures.cmake)
if(NOT PIECEWISE_DEBIAN_ARCH IN_LIST debian_architectures)
  list(JOIN debian_architectures ", " names)
  message(FATAL_ERROR "PIECEWISE_DEBIAN_ARCH is \"${PIECEWISE_DEBIAN_ARCH}\": set it to one of "
                      "cmake/debian_architectures.txt's: ${names}")
endif()
set(processor ${debian_${PIECEWISE_DEBIAN_ARCH}_processor})
set(triplet ${debian_${PIECEWISE_DEBIAN_ARCH}_triplet})
set(qemu ${debian_${PIECEWISE_DEBIAN_ARCH}_qemu})

# A release may lack an architecture's cross compiler: its package named,
# not CMake's word that the compiler is not found.
find_program(cross_compiler ${triplet}-g++ NO_CACHE)
if(NOT cross_compiler)
  message(FATAL_ERROR "No ${triplet}-g++ for ${PIECEWISE_DEBIAN_ARCH}: install the Debian "
                      "package g++-${triplet}, on a Debian release that has it")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# Libraries and headers from the target's own tree; programs from the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu finds the target's dynamic loader and C library under -L.
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L /usr/${triplet})
