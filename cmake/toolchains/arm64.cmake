# Debian's arm64, built by its cross compiler (g++-aarch64-linux-gnu) and run by
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(debian_triplet aarch64-linux-gnu)
set(qemu_user qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
