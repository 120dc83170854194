# Hardens the project's targets as Debian's dpkg-buildflags does with
# hardening=+all. A flag the packager already gives (CXXFLAGS, CPPFLAGS,
# LDFLAGS), or its opposite, is left to the packager, so that none is given
# twice.
#
# On Windows, MinGW-w64 has the stack protector and the fortified functions
# in libssp, which the static link puts in the program; ld already marks it
# for address space randomization and no-execute data (DYNAMIC_BASE,
# HIGH_ENTROPY_VA, NX_COMPAT), and Windows probes every large stack frame
# itself. The rest is ELF's alone.
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT MINGW)
  return()
endif()

include(CheckCXXCompilerFlag)

function(harden_compile flag family)
  if(NOT CMAKE_CXX_FLAGS MATCHES "(^| )${family}")
    string(MAKE_C_IDENTIFIER "have${flag}" have_flag)
    check_cxx_compiler_flag(${flag} ${have_flag})
    if(${have_flag})
      # At the link too, as CMake passes CXXFLAGS: MinGW-w64's driver then
      # links libssp.
      target_compile_options(piecewise_options INTERFACE ${flag})
      target_link_options(piecewise_options INTERFACE ${flag})
    endif()
  endif()
endfunction()

harden_compile(-fstack-protector-strong "-f(no-)?stack-protector")

# The fortified functions need optimization, and the sanitizers check the
# same calls their own way.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE" AND NOT PIECEWISE_SANITIZE)
  target_compile_definitions(
    piecewise_options INTERFACE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

if(MINGW)
  return()
endif()

harden_compile(-fstack-clash-protection "-f(no-)?stack-clash-protection")
harden_compile(-fcf-protection "-f(no-)?cf-protection")

# PIE at compile time comes from CMAKE_POSITION_INDEPENDENT_CODE, at link
# time (-pie) from this check.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

foreach(flag relro now)
  if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,${flag}")
    target_link_options(piecewise_options INTERFACE LINKER:-z,${flag})
  endif()
endforeach()
