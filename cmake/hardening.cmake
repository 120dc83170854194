# Hardens the program with the flags of Debian's dpkg-buildflags with
# hardening=+all, in every build of the project's own; the README says what
# a user gets. A packager whose tools give these flags (dpkg-buildflags,
# rpm's optflags) turns PIECEWISE_HARDEN off and hardens with them.
#
# On Windows, MinGW-w64 has the stack protector and the fortified functions
# in libssp, which the static link puts in the program; ld already marks it
# for address space randomization and no-execute data (DYNAMIC_BASE,
# HIGH_ENTROPY_VA, NX_COMPAT), and Windows probes every large stack frame
# itself. The rest is ELF's alone.
option(PIECEWISE_HARDEN "Harden the program as dpkg-buildflags' hardening=+all does" ON)
if(NOT PIECEWISE_HARDEN OR (NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT MINGW))
  return()
endif()

include(CheckCXXCompilerFlag)

# FLAG where the compiler has it (stack clash and control-flow protection
# depend on the target), at the link too, as CMake passes CXXFLAGS: the
# MinGW-w64 driver then links libssp.
function(harden flag)
  string(MAKE_C_IDENTIFIER "have${flag}" have_flag)
  check_cxx_compiler_flag(${flag} ${have_flag})
  if(${have_flag})
    target_compile_options(piecewise_options INTERFACE ${flag})
    target_link_options(piecewise_options INTERFACE ${flag})
  endif()
endfunction()

harden(-fstack-protector-strong)

# The fortified functions need optimization: every build type but Debug
# has it, None from the packager's flags; the sanitizers check the same
# calls their own way. Undefined first, as CXXFLAGS may define it already;
# by -Wp, which the driver gives the preprocessor after every -D and -U,
# as the distributions' flags give it.
if(NOT PIECEWISE_SANITIZE)
  target_compile_options(
    piecewise_options
    INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=2>)
endif()

if(MINGW)
  return()
endif()

harden(-fstack-clash-protection)
# As dpkg-buildflags does; but ld marks the program for control-flow
# protection only if every object is marked, and Debian's crt1.o and crti.o
# are not, so the program runs unprotected and hardening-check says so.
harden(-fcf-protection)

# PIE at compile time comes from CMAKE_POSITION_INDEPENDENT_CODE, at link
# time (-pie) from this check.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

target_link_options(piecewise_options INTERFACE LINKER:-z,relro LINKER:-z,now)
