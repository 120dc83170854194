# Included by dist.cmake: the Debian source package of the tarball
# ${DIST}/piecewise-${VERSION}.tar.gz, in the format Debian's archive takes
# (piecewise_<version>.orig.tar.gz, piecewise_<version>-1.debian.tar.xz and
# the .dsc), and the .deb that sbuild builds of it in a clean chroot of this
# Debian release, RELEASE, written to DIST. The chroots, mmdebstrap
# tarballs from MIRROR, are BUILD_CHROOT (sbuild's and autopkgtest's) and
# BASE_CHROOT (piuparts'), made where missing.

set(revision 1)
set(work ${BUILD}/debian)
set(tree ${work}/piecewise-${VERSION})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# The upstream tarball as it is, and its packaging/debian/ as debian/, with
# its copyright and a changelog of this version: made of the tarball alone.
file(COPY_FILE ${DIST}/piecewise-${VERSION}.tar.gz ${work}/piecewise_${VERSION}.orig.tar.gz)
run(tar -C ${work} -xzf ${work}/piecewise_${VERSION}.orig.tar.gz)
file(COPY ${tree}/packaging/debian/ DESTINATION ${tree}/debian)
file(COPY_FILE ${tree}/packaging/copyright ${tree}/debian/copyright)
file(STRINGS ${tree}/debian/control maintainer REGEX "^Maintainer: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: " "" maintainer "${maintainer}")
run(${CMAKE_COMMAND} -D NEWS=${tree}/NEWS.md -D VERSION=${VERSION} -D REVISION=${revision} -D
    EPOCH=${EPOCH} -D MAINTAINER=${maintainer} -D OUTPUT=${tree}/debian/changelog -P
    ${tree}/packaging/changelog.cmake)
# The modes as the tarball has them, whatever the packer's umask.
run(chmod -R u+rw,go=rX ${tree}/debian)
execute_process(
  COMMAND sh -c "umask 022 && exec dpkg-source -b piecewise-${VERSION}"
  WORKING_DIRECTORY ${work} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(source_package ${work}/piecewise_${VERSION}-${revision}.dsc)

# The chroot TARBALL of the mmdebstrap variant VARIANT, where there is
# none: deleting it makes it anew (CI does when it is a week old).
function(chroot tarball variant)
  if(EXISTS ${tarball})
    return()
  endif()
  message(STATUS "Making the ${RELEASE} chroot ${tarball}")
  get_filename_component(directory ${tarball} DIRECTORY)
  get_filename_component(name ${tarball} NAME)
  file(MAKE_DIRECTORY ${directory})
  # Written whole or not at all; the extension says the compression.
  set(partial ${directory}/partial.${name})
  run(mmdebstrap --quiet --variant=${variant} ${RELEASE} ${partial} ${MIRROR})
  file(RENAME ${partial} ${tarball})
endfunction()

chroot(${BUILD_CHROOT} buildd)
chroot(${BASE_CHROOT} minbase)

# sbuild's build of the source package in DIRECTORY: the .deb, the
# .changes and the build log, for the tests.
function(sbuild directory)
  file(MAKE_DIRECTORY ${directory})
  execute_process(
    COMMAND sbuild --chroot-mode=unshare --chroot=${BUILD_CHROOT} --dist=unstable
            --no-run-lintian --no-run-piuparts --no-run-autopkgtest --build-dir=${directory}
            ${source_package}
    WORKING_DIRECTORY ${directory} OUTPUT_FILE ${directory}/sbuild.out
    RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "sbuild failed (${status}): see ${directory}/sbuild.out")
  endif()
endfunction()
sbuild(${work}/${RELEASE})

file(COPY ${work}/piecewise_${VERSION}.orig.tar.gz ${work}/piecewise_${VERSION}-${revision}.dsc
          ${work}/piecewise_${VERSION}-${revision}.debian.tar.xz
          ${work}/${RELEASE}/piecewise_${VERSION}-${revision}_amd64.deb DESTINATION ${DIST})
