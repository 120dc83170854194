# The dist build's settings, read by packaging/CMakeLists.txt, which adds
# the dist target, and by tests/packaging, which checks what it writes.

# The presets whose ZIPs or Linux tarballs the release has, unless
# PIECEWISE_DIST_PRESETS says otherwise: these (.ci/packages reads this
# line) and the Debian architectures whose tarball it ships
# (cmake/debian_architectures.txt).
set(PIECEWISE_DIST_DEFAULT_PRESETS windows wasm static)
list(APPEND PIECEWISE_DIST_DEFAULT_PRESETS ${debian_tarball_architectures})

set(PIECEWISE_DIST_DIRECTORY ${PROJECT_BINARY_DIR}/dist
    CACHE PATH "Where the dist target writes the release's artifacts")
# The environment's PIECEWISE_DIST_PRESETS, where set, names them for a
# first configuration: empty, the release is this system's packages and
# the sources alone.
set(presets ${PIECEWISE_DIST_DEFAULT_PRESETS})
if(DEFINED ENV{PIECEWISE_DIST_PRESETS})
  set(presets $ENV{PIECEWISE_DIST_PRESETS})
endif()
set(PIECEWISE_DIST_PRESETS ${presets}
    CACHE STRING "The configure presets whose packages the release has too")
# The OpenPGP key that signs SHA256SUMS and the source tarball, by its
# fingerprint (gpg's --local-user); none, and the release is unsigned.
set(PIECEWISE_SIGNING_KEY "" CACHE STRING "The OpenPGP key that signs the release, if any")
# Off where the time is faked: libfaketime's own descriptor takes the
# place of a closed standard stream, which the suite's rows close. Off,
# the packages are the same bytes, as Debian's build profiles require
# (the test DebianNocheck).
option(PIECEWISE_DIST_CHECK "Run the suite in the package builds: the RPM's %check and dh's"
       ON)

# The Debian source package is built by sbuild in a clean chroot of this
# system's release, and tested in one; the chroots' tarballs are kept
# between builds.
file(STRINGS /etc/os-release release REGEX "^VERSION_CODENAME=")
string(REGEX REPLACE "^VERSION_CODENAME=" "" release "${release}")
set(PIECEWISE_DEBIAN_RELEASE ${release} CACHE STRING "The Debian release the .deb is built for")
# The source package follows the policy of the releases it is made for;
# elsewhere (Debian unstable, another distribution) the release has none.
set(PIECEWISE_DEBIAN_SOURCE_PACKAGE OFF)
if(PIECEWISE_DEBIAN_RELEASE MATCHES "^(bookworm|trixie)$")
  set(PIECEWISE_DEBIAN_SOURCE_PACKAGE ON)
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
# sbuild's and autopkgtest's; piuparts', as Debian 12's reads a gzip'd
# tarball alone.
set(PIECEWISE_DEBIAN_BUILD_CHROOT ${PIECEWISE_DEBIAN_CHROOTS}/${PIECEWISE_DEBIAN_RELEASE}-buildd.tar)
set(PIECEWISE_DEBIAN_BASE_CHROOT
    ${PIECEWISE_DEBIAN_CHROOTS}/${PIECEWISE_DEBIAN_RELEASE}-minbase.tar.gz)
