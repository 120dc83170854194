# Debian's cross compilers (g++-TRIPLET) and qemu-user, for the Debian
# architecture that PIECEWISE_DEBIAN_ARCH names: arm64, ppc64el, s390x,
# riscv64, armhf or armel. .ci/packages names each one's packages.
set(PIECEWISE_DEBIAN_ARCH "" CACHE STRING "The Debian architecture to build for")
# try_compile reads this file again, in a project of its own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PIECEWISE_DEBIAN_ARCH)

# Each architecture: its processor, its GNU triplet and its qemu-user.
set(debian_arm64 aarch64 aarch64-linux-gnu qemu-aarch64)
set(debian_ppc64el ppc64le powerpc64le-linux-gnu qemu-ppc64le)
set(debian_s390x s390x s390x-linux-gnu qemu-s390x)
set(debian_riscv64 riscv64 riscv64-linux-gnu qemu-riscv64)
set(debian_armhf arm arm-linux-gnueabihf qemu-arm)
set(debian_armel arm arm-linux-gnueabi qemu-arm)
if(NOT DEFINED "debian_${PIECEWISE_DEBIAN_ARCH}")
  message(FATAL_ERROR
    "PIECEWISE_DEBIAN_ARCH is \"${PIECEWISE_DEBIAN_ARCH}\": "
    "set it to arm64, ppc64el, s390x, riscv64, armhf or armel")
endif()
list(GET debian_${PIECEWISE_DEBIAN_ARCH} 0 processor)
list(GET debian_${PIECEWISE_DEBIAN_ARCH} 1 triplet)
list(GET debian_${PIECEWISE_DEBIAN_ARCH} 2 qemu)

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
