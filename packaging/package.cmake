# The program's ZIPs for Windows and for WebAssembly, made by cpack, each
# unpacking into one folder named after it; and in a Linux dist build the
# dist target, which writes every artifact of the release (dist.cmake).

if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  # Every time stamp in a package is the release date's, unless the caller
  # sets SOURCE_DATE_EPOCH.
  set(CPACK_PIECEWISE_SOURCE_DATE_EPOCH ${PIECEWISE_SOURCE_DATE_EPOCH})
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
  set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
  set(CPACK_STRIP_FILES ON)
  set(CPACK_GENERATOR ZIP)
  if(WIN32)
    release_artifact(zip preset:windows ${PROJECT_VERSION})
  else()
    release_artifact(zip preset:wasm ${PROJECT_VERSION})
  endif()
  string(REGEX REPLACE "\\.zip$" "" CPACK_PACKAGE_FILE_NAME ${zip})
  include(CPack)
endif()

# The dist target writes the release's artifacts (see dist.cmake): the
# sources, the RPMs, the Debian source package and its .deb, and the ZIPs
# or the Linux tarballs of the presets in PIECEWISE_DIST_PRESETS, as
# cmake/dist_options.cmake sets them.
if(PIECEWISE_DIST)
  set(dist_presets ${PIECEWISE_DIST_PRESETS})
  require_tools(rpmbuild find-debuginfo eu-strip fakeroot tar gzip)
  # A clone's sources are the files git tracks.
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    require_tools(git)
  endif()
  if(PIECEWISE_DEBIAN_SOURCE_PACKAGE)
    require_tools(dpkg-source sbuild mmdebstrap newuidmap ip)
  endif()
  if(windows IN_LIST dist_presets)
    require_tools(x86_64-w64-mingw32-g++-posix mandoc)
  endif()
  foreach(architecture ${debian_architectures})
    if(architecture IN_LIST dist_presets)
      set(triplet ${debian_${architecture}_triplet})
      require_tools(${triplet}-g++:g++-${triplet})
    endif()
  endforeach()

  list(JOIN dist_presets "$<SEMICOLON>" presets_argument)
  add_custom_target(
    dist
    COMMAND ${CMAKE_COMMAND} -D SOURCE=${PROJECT_SOURCE_DIR} -D BUILD=${PROJECT_BINARY_DIR}
            -D DIST=${PIECEWISE_DIST_DIRECTORY} -D VERSION=${PROJECT_VERSION}
            -D EPOCH=${PIECEWISE_SOURCE_DATE_EPOCH} -DPRESETS=${presets_argument}
            -D RPM_CHECK=${PIECEWISE_DIST_RPM_CHECK}
            -D DEBIAN_PACKAGE=${PIECEWISE_DEBIAN_SOURCE_PACKAGE}
            -D RELEASE=${PIECEWISE_DEBIAN_RELEASE} -D MIRROR=${PIECEWISE_DEBIAN_MIRROR}
            -D BUILD_CHROOT=${PIECEWISE_DEBIAN_BUILD_CHROOT}
            -D BASE_CHROOT=${PIECEWISE_DEBIAN_BASE_CHROOT} -D SIGNING_KEY=${PIECEWISE_SIGNING_KEY}
            -P ${CMAKE_CURRENT_LIST_DIR}/dist.cmake
    USES_TERMINAL VERBATIM)
  add_dependencies(dist piecewise)
endif()
