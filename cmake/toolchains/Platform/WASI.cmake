# The WASI platform: a program is a .wasm module, linked statically, and
# there are no shared libraries. CMake 3.25 has no WASI platform and reads
# this file as it; later versions prefer their own, which says none of
# this, and read this file after it, as the toolchain's rules override.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
