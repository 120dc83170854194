# The program's packages, made by cpack in a release build: a Debian package,
# or for Windows and for WebAssembly a ZIP, which unpacks into one folder
# named after it. The RPM is rpmbuild's, from the tarball's own recipe
# (rpm.cmake).

# Every time stamp in a package is the release date's, unless the caller
# sets SOURCE_DATE_EPOCH.
set(CPACK_PIECEWISE_SOURCE_DATE_EPOCH ${PIECEWISE_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The piecewise authors")
set(CPACK_PACKAGE_CONTACT "The piecewise authors <piecewise@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report a month, a day and a real number with y(m, b)")
set(CPACK_PACKAGE_DESCRIPTION
    "piecewise reads a line of text (the month), a whole number m (the day) and a
real number b from standard input, and writes a four-line report of them with
the value of a piecewise function y(m, b), followed by two closing messages.
It reads its numbers exactly as C's formatted input reads them, and refuses
what it cannot read with a one-line message and exit status 1.")
set(CPACK_STRIP_FILES ON)

if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(CPACK_GENERATOR ZIP)
  if(WIN32)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
  else()
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-wasm)
  endif()
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends is read off the binary by dpkg-shlibdeps.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

endif()
include(CPack)

# require_program for each TOOL:PACKAGE given.
function(require_tools)
  foreach(tool_and_package ${ARGN})
    string(REPLACE ":" ";" tool_and_package ${tool_and_package})
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 package)
    string(MAKE_C_IDENTIFIER "${tool}_program" variable)
    require_program(${variable} ${tool} ${package})
  endforeach()
endfunction()

# The dist target writes the release's artifacts (see dist.cmake): this
# build's packages, and the ZIPs or the Linux tarballs of the presets in
# PIECEWISE_DIST_PRESETS.
if(PIECEWISE_DIST)
  set(PIECEWISE_DIST_DIRECTORY ${PROJECT_BINARY_DIR}/dist
      CACHE PATH "Where the dist target writes the release's artifacts")
  # The environment's PIECEWISE_DIST_PRESETS, where set, names them for a
  # first configuration: empty, the release is this system's packages and
  # the sources alone.
  set(presets windows wasm static arm64)
  if(DEFINED ENV{PIECEWISE_DIST_PRESETS})
    set(presets $ENV{PIECEWISE_DIST_PRESETS})
  endif()
  set(PIECEWISE_DIST_PRESETS ${presets}
      CACHE STRING "The configure presets whose packages the release has too")
  set(dist_presets ${PIECEWISE_DIST_PRESETS})
  # Off where the time is faked: libfaketime's own descriptor takes the
  # place of a closed standard stream, which the suite's rows close.
  option(PIECEWISE_DIST_RPM_CHECK "Run the suite in the RPM's %check" ON)

  require_tools(dpkg-shlibdeps:dpkg-dev rpmbuild:rpm find-debuginfo:debugedit eu-strip:elfutils
                fakeroot:fakeroot tar:tar gzip:gzip)
  # A clone's sources are the files git tracks.
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    require_tools(git:git)
  endif()
  # The Debian source package is built by sbuild in a clean chroot of this
  # system's release, and tested in one (see debian.cmake); the chroots'
  # tarballs are kept between builds.
  file(STRINGS /etc/os-release release REGEX "^VERSION_CODENAME=")
  string(REGEX REPLACE "^VERSION_CODENAME=" "" release "${release}")
  set(PIECEWISE_DEBIAN_RELEASE ${release} CACHE STRING "The Debian release the .deb is built for")
  # The source package follows the policy of the releases it is made for;
  # elsewhere (Debian unstable, another distribution) the release has none.
  set(debian_package OFF)
  if(PIECEWISE_DEBIAN_RELEASE MATCHES "^(bookworm|trixie)$")
    set(debian_package ON)
  else()
    message(STATUS "No Debian source package: it is made on Debian 12 and 13 alone")
  endif()
  set(cache $ENV{XDG_CACHE_HOME})
  if(NOT cache)
    set(cache $ENV{HOME}/.cache)
  endif()
  set(PIECEWISE_DEBIAN_CHROOTS ${cache}/piecewise
      CACHE PATH "Where the chroot tarballs of sbuild, autopkgtest and piuparts are kept")
  set(PIECEWISE_DEBIAN_MIRROR http://deb.debian.org/debian
      CACHE STRING "The Debian mirror the chroots are made from")
  set(debian_build_chroot ${PIECEWISE_DEBIAN_CHROOTS}/${PIECEWISE_DEBIAN_RELEASE}-buildd.tar)
  # Debian 12's piuparts reads a gzip'd tarball alone.
  set(debian_base_chroot ${PIECEWISE_DEBIAN_CHROOTS}/${PIECEWISE_DEBIAN_RELEASE}-minbase.tar.gz)
  if(debian_package)
    require_tools(dpkg-source:dpkg-dev sbuild:sbuild mmdebstrap:mmdebstrap newuidmap:uidmap
                  ip:iproute2)
  endif()
  if(windows IN_LIST dist_presets)
    require_tools(x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix mandoc:mandoc)
  endif()
  if(arm64 IN_LIST dist_presets)
    require_tools(aarch64-linux-gnu-g++:g++-aarch64-linux-gnu)
  endif()

  list(JOIN dist_presets "$<SEMICOLON>" presets_argument)
  add_custom_target(
    dist
    COMMAND ${CMAKE_COMMAND} -D SOURCE=${PROJECT_SOURCE_DIR} -D BUILD=${PROJECT_BINARY_DIR}
            -D DIST=${PIECEWISE_DIST_DIRECTORY} -D VERSION=${PROJECT_VERSION}
            -D EPOCH=${PIECEWISE_SOURCE_DATE_EPOCH} -DPRESETS=${presets_argument}
            -D RPM_CHECK=${PIECEWISE_DIST_RPM_CHECK} -D DEBIAN_PACKAGE=${debian_package}
            -D RELEASE=${PIECEWISE_DEBIAN_RELEASE}
            -D MIRROR=${PIECEWISE_DEBIAN_MIRROR} -D BUILD_CHROOT=${debian_build_chroot}
            -D BASE_CHROOT=${debian_base_chroot} -P
            ${CMAKE_CURRENT_LIST_DIR}/dist.cmake
    USES_TERMINAL VERBATIM)
  add_dependencies(dist piecewise documents)
endif()
