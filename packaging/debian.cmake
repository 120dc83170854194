# Included by dist.cmake: the Debian source package of the tarball
# ${DIST}/piecewise-${VERSION}.tar.gz, in the format Debian's archive takes
# (piecewise_<version>.orig.tar.gz, piecewise_<version>-1.debian.tar.xz and
# the .dsc), and the .deb that sbuild builds of it in a clean chroot of this
# Debian release, RELEASE, written to DIST. The chroots, mmdebstrap
# tarballs from MIRROR, are BUILD_CHROOT (sbuild's) and BASE_CHROOT
# (piuparts'), made again when a week old.

set(revision 1)
set(work ${BUILD}/debian)
set(tree ${work}/piecewise-${VERSION})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# The upstream tarball as it is, packaging/debian/ as debian/, with the
# copyright and a changelog of this version made at this time.
file(COPY_FILE ${DIST}/piecewise-${VERSION}.tar.gz ${work}/piecewise_${VERSION}.orig.tar.gz)
run(tar -C ${work} -xzf ${work}/piecewise_${VERSION}.orig.tar.gz)
file(COPY ${SOURCE}/packaging/debian/ DESTINATION ${tree}/debian)
file(COPY_FILE ${SOURCE}/packaging/copyright ${tree}/debian/copyright)
file(STRINGS ${tree}/debian/control maintainer REGEX "^Maintainer: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: " "" maintainer "${maintainer}")
run(${CMAKE_COMMAND} -D NEWS=${tree}/NEWS.md -D VERSION=${VERSION} -D REVISION=${revision} -D
    EPOCH=${EPOCH} -D MAINTAINER=${maintainer} -D OUTPUT=${tree}/debian/changelog -P
    ${SOURCE}/packaging/changelog.cmake)
# The modes as the tarball has them, whatever the packer's umask.
run(chmod -R u+rw,go=rX ${tree}/debian)
execute_process(
  COMMAND sh -c "umask 022 && exec dpkg-source -b piecewise-${VERSION}"
  WORKING_DIRECTORY ${work} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(source_package ${work}/piecewise_${VERSION}-${revision}.dsc)

# The chroot TARBALL of the mmdebstrap variant VARIANT, made again unless
# it is younger than a week.
execute_process(COMMAND date +%s OUTPUT_VARIABLE now OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
function(chroot tarball variant)
  if(EXISTS ${tarball})
    file(TIMESTAMP ${tarball} made "%s" UTC)
    math(EXPR age "${now} - ${made}")
    if(age LESS 604800)
      return()
    endif()
  endif()
  message(STATUS "Making the ${RELEASE} chroot ${tarball}")
  get_filename_component(directory ${tarball} DIRECTORY)
  get_filename_component(name ${tarball} NAME)
  file(MAKE_DIRECTORY ${directory})
  # The extension says the compression.
  set(partial ${directory}/partial.${name})
  run(mmdebstrap --quiet --variant=${variant} ${RELEASE} ${partial} ${MIRROR})
  file(RENAME ${partial} ${tarball})
endfunction()

chroot(${BUILD_CHROOT} buildd)
chroot(${BASE_CHROOT} minbase)

# sbuild's build of the source package in DIRECTORY, with the options
# that follow.
function(sbuild directory)
  file(MAKE_DIRECTORY ${directory})
  execute_process(
    COMMAND sbuild --chroot-mode=unshare --chroot=${BUILD_CHROOT} --dist=${RELEASE}
            --no-run-lintian --no-run-piuparts --no-run-autopkgtest --build-dir=${directory}
            ${ARGN} ${source_package}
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
