# The default compile and link flags for x86-64 of each distribution's
# packaging tools, and the CMake settings that its package build adds, so
# that the behaviour suite runs on the program as that distribution would
# build it: a toolchain file, for the native compiler, the distribution
# named by PIECEWISE_DISTRIBUTION (the *-flags presets set it). The
# project's own hardening is off, as each distribution's recipe turns it
# off: the flags are the distribution's alone. Each set is written here
# once, with where it comes from, and what a distribution's compiler does
# by default that Debian's does not. What redhat-rpm-config adds through
# the GCC driver's option files is left out, but for its link errors:
# Debian's g++ already does it by default (PIE), or Debian lacks it
# (annobin's plugin, the package note). So are the source paths of the
# debugging information.

# The distributions whose flags are here; the tests include this file for
# them.
set(piecewise_distributions fedora arch opensuse debian)
# try_compile reads this file too, without the cache: its flags are the
# cache's already.
if(NOT DEFINED PIECEWISE_DISTRIBUTION)
  return()
endif()

if(PIECEWISE_DISTRIBUTION STREQUAL "fedora")
  # Fedora 42's redhat-rpm-config, its macros for x86_64 as
  # rpm --eval '%{optflags}' and '%{build_ldflags}' print them
  # (buildflags.md there says what each does), and the settings of %cmake
  # (cmake-rpm-macros' macros.cmake): the build type left as the project's,
  # Release, with Release's flags -DNDEBUG alone.
  set(compile_flags
      -O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall
      -Wno-complain-wrong-lang -Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3
      -Wp,-D_GLIBCXX_ASSERTIONS -fstack-protector-strong -m64 -march=x86-64 -mtune=generic
      -fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection -mtls-dialect=gnu2
      -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer)
  set(link_flags -Wl,-z,relro -Wl,--as-needed -Wl,-z,pack-relative-relocs -Wl,-z,now
                 -Wl,--build-id=sha1)
  # And the link errors that redhat-rpm-config gives the driver
  # (redhat-hardened-ld-errors), where this ld has them: Debian 12's has not.
  execute_process(COMMAND ld --error-rwx-segments --error-execstack --version
                  RESULT_VARIABLE ld_lacks_link_errors OUTPUT_QUIET ERROR_QUIET)
  if(NOT ld_lacks_link_errors)
    list(APPEND link_flags -Wl,--error-rwx-segments -Wl,--error-execstack)
  endif()
  set(cxx_compile_flags ${compile_flags})
  set(build_settings CMAKE_CXX_FLAGS_RELEASE=-DNDEBUG CMAKE_C_FLAGS_RELEASE=-DNDEBUG)
elseif(PIECEWISE_DISTRIBUTION STREQUAL "arch")
  # Arch Linux's makepkg.conf for x86_64 (pacman 7.0's, as devtools' has
  # it): CFLAGS, CXXFLAGS (CFLAGS and -Wp,-D_GLIBCXX_ASSERTIONS) and
  # LDFLAGS, with LTOFLAGS added to each and DEBUG_CFLAGS to the compile
  # flags, as makepkg adds them under its default options lto and debug;
  # and the build type None of Arch's CMake package guidelines.
  set(compile_flags
      -march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=3
      -Wformat -Werror=format-security -fstack-clash-protection -fcf-protection
      -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer)
  # Arch's gcc is built with --enable-default-ssp, Debian's is not.
  list(APPEND compile_flags -fstack-protector-strong)
  set(cxx_compile_flags ${compile_flags} -Wp,-D_GLIBCXX_ASSERTIONS -flto=auto -g)
  list(APPEND compile_flags -flto=auto -g)
  set(link_flags -Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now
                 -Wl,-z,pack-relative-relocs -flto=auto)
  set(build_settings CMAKE_BUILD_TYPE=None)
elseif(PIECEWISE_DISTRIBUTION STREQUAL "opensuse")
  # openSUSE Tumbleweed's %optflags for x86_64 (rpm-config-SUSE), with
  # -DNDEBUG, and the link flags and the build type of its %cmake (the
  # cmake package's macros.cmake), as its build logs show them.
  set(compile_flags
      -O2 -Wall -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -fstack-protector-strong -funwind-tables
      -fasynchronous-unwind-tables -fstack-clash-protection -Werror=return-type -flto=auto -g
      -DNDEBUG)
  set(cxx_compile_flags ${compile_flags})
  set(link_flags -flto=auto -Wl,--as-needed -Wl,--no-undefined -Wl,-z,now)
  set(build_settings CMAKE_BUILD_TYPE=RelWithDebInfo)
elseif(PIECEWISE_DISTRIBUTION STREQUAL "debian")
  # This Debian release's own dpkg-buildflags with hardening=+all, read
  # when the build is configured, and what debhelper's cmake build system
  # does with them: CPPFLAGS after CFLAGS and CXXFLAGS, the build type None.
  function(debian_flags variable name)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags
              --get ${name}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${variable} ${flags} PARENT_SCOPE)
  endfunction()
  debian_flags(cflags CFLAGS)
  debian_flags(cxxflags CXXFLAGS)
  debian_flags(cppflags CPPFLAGS)
  debian_flags(link_flags LDFLAGS)
  set(compile_flags ${cflags} ${cppflags})
  set(cxx_compile_flags ${cxxflags} ${cppflags})
  set(build_settings CMAKE_BUILD_TYPE=None)
else()
  list(JOIN piecewise_distributions ", " names)
  message(FATAL_ERROR "No flags are known for the distribution ${PIECEWISE_DISTRIBUTION}: "
                      "one of ${names}")
endif()

list(JOIN compile_flags " " CMAKE_C_FLAGS_INIT)
list(JOIN cxx_compile_flags " " CMAKE_CXX_FLAGS_INIT)
list(JOIN link_flags " " CMAKE_EXE_LINKER_FLAGS_INIT)
foreach(setting ${build_settings} PIECEWISE_HARDEN=OFF)
  string(REGEX MATCH "^([^=]*)=(.*)$" setting "${setting}")
  set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}"
      CACHE STRING "As the ${PIECEWISE_DISTRIBUTION} package build sets it")
endforeach()
# Once, in the first configuration's log.
if(NOT DEFINED CACHE{CMAKE_CXX_FLAGS} AND NOT distribution_flags_said)
  set(distribution_flags_said ON)
  message(STATUS "The ${PIECEWISE_DISTRIBUTION} flags: CXXFLAGS ${CMAKE_CXX_FLAGS_INIT}; "
                 "LDFLAGS ${CMAKE_EXE_LINKER_FLAGS_INIT}")
endif()
