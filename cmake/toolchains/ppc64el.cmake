# Debian's ppc64el, built by its cross compiler (g++-powerpc64le-linux-gnu) and run by
# qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(debian_triplet powerpc64le-linux-gnu)
set(qemu_user qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
