# Debian's s390x, built by its cross compiler (g++-s390x-linux-gnu) and run by
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(debian_triplet s390x-linux-gnu)
set(qemu_user qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
