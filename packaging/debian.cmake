# Included by dist.cmake: the Debian source package of the tarball TARBALL,
# in the format Debian's archive takes (the .orig.tar.gz, the
# .debian.tar.xz and the .dsc), and the .deb that sbuild builds of it in a
# clean chroot of this Debian release, RELEASE, written to DIST. The
# chroots, mmdebstrap tarballs from MIRROR, are BUILD_CHROOT (sbuild's and
# autopkgtest's) and BASE_CHROOT (piuparts'), made where missing. CHECK
# off builds the .deb as a packager's nocheck build does.

set(work ${BUILD}/debian)
set(tree ${work}/piecewise-${VERSION})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
foreach(kind orig debian-tarball dsc deb)
  release_artifact(${kind} ${kind} ${VERSION})
endforeach()
debian_revision(revision ${RELEASE})

# The upstream tarball as it is, and its packaging/debian/ as debian/, with
# the contact, the homepage and the repository of its control file filled
# in, and a changelog of every version: made of the tarball alone.
file(COPY_FILE ${TARBALL} ${work}/${orig})
run(tar -C ${work} -xzf ${work}/${orig})
file(COPY ${tree}/packaging/debian/ DESTINATION ${tree}/debian)
read_control(${tree}/debian/control)
set(MAINTAINER ${PIECEWISE_MAINTAINER})
string(REGEX REPLACE "^.*<(.*)>$" "\\1" MAINTAINER_ADDRESS "${MAINTAINER}")
set(HOMEPAGE ${PIECEWISE_HOMEPAGE})
set(VCS_GIT ${PIECEWISE_VCS_GIT})
set(VCS_BROWSER ${PIECEWISE_VCS_BROWSER})
foreach(file copyright upstream/metadata watch)
  configure_file(${tree}/packaging/debian/${file} ${tree}/debian/${file} @ONLY)
endforeach()
run(${CMAKE_COMMAND} -D NEWS=${tree}/NEWS.md -D VERSION=${VERSION} -D FORMAT=debian
    -D REVISION=${revision} -D MAINTAINER=${MAINTAINER}
    -D OUTPUT=${tree}/debian/changelog -P ${tree}/packaging/changelog.cmake)
# The modes as the tarball has them, whatever the packer's umask.
run(chmod -R u+rw,go=rX ${tree}/debian)
execute_process(
  COMMAND ${system_umask} dpkg-source -b piecewise-${VERSION}
  WORKING_DIRECTORY ${work} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(source_package ${work}/${dsc})

# The chroot TARBALL of the mmdebstrap variant VARIANT, where there is
# none: deleting it makes it anew (CI does when it is a week old). The
# system's files have a system's modes, whatever the caller's umask. A
# plain tarball rather than sbuild-createchroot's schroot: the unshare
# backends of sbuild, autopkgtest and piuparts each take one, and need no
# schroot configuration.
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
  run(${system_umask} mmdebstrap --quiet --variant=${variant} ${RELEASE} ${partial} ${MIRROR})
  file(RENAME ${partial} ${tarball})
endfunction()

chroot(${BUILD_CHROOT} buildd)
chroot(${BASE_CHROOT} minbase)

# Without the suite, as a packager's nocheck build: the option and the
# build profile both.
set(nocheck_environment)
set(nocheck_profile)
if(NOT CHECK)
  set(nocheck_environment env DEB_BUILD_OPTIONS=nocheck)
  set(nocheck_profile --profiles=nocheck)
endif()

# sbuild's build of the source package in DIRECTORY: the .deb, the
# .changes and the build log, for the tests. Its chroot keeps the caller's
# umask, which must be a system's for apt there.
function(sbuild directory)
  file(MAKE_DIRECTORY ${directory})
  execute_process(
    COMMAND ${system_umask} ${nocheck_environment} sbuild --chroot-mode=unshare
            --chroot=${BUILD_CHROOT} --dist=unstable ${nocheck_profile} --no-run-lintian
            --no-run-piuparts --no-run-autopkgtest --build-dir=${directory} ${source_package}
    WORKING_DIRECTORY ${directory} OUTPUT_FILE ${directory}/sbuild.out
    RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "sbuild failed (${status}): see ${directory}/sbuild.out")
  endif()
endfunction()
sbuild(${work}/${RELEASE})

file(COPY ${work}/${orig} ${work}/${dsc} ${work}/${debian-tarball} ${work}/${RELEASE}/${deb}
     DESTINATION ${DIST})
