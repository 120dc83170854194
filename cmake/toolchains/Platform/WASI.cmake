# The WASI platform, which CMake 3.25 does not know: a program is a .wasm
# module, linked statically, and there are no shared libraries.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
