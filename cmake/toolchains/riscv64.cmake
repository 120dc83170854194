# Debian's riscv64, built by its cross compiler (g++-riscv64-linux-gnu) and run by
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(debian_triplet riscv64-linux-gnu)
set(qemu_user qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
