# Writes every artifact of the release to DIST: the ZIP or the Linux
# tarball of each preset in PRESETS (built in a tree of its own under
# BUILD, without its tests), the source tarball, the RPM and the source RPM
# that rpmbuild makes from it, the Debian source package and its .deb (see
# debian.cmake), SHA256SUMS over them all, and where SIGNING_KEY names a
# key the signatures of SHA256SUMS and the tarball (sign.cmake).
# CHECK off leaves the suite out of the package builds: the RPM's %check
# (rpm.cmake) and dh's (debian.cmake).
# Usage: cmake -D SOURCE=... -D BUILD=... -D DIST=... -D VERSION=...
#              -D EPOCH=... -D PRESETS=windows;... -D CHECK=ON|OFF
#              -D DEBIAN_PACKAGE=ON|OFF -D RELEASE=... -D MIRROR=...
#              -D BUILD_CHROOT=... -D BASE_CHROOT=... [-D SIGNING_KEY=...]
#              -P dist.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/release.cmake)
# The Debian release whose artifacts release_artifact() names.
set(PIECEWISE_DEBIAN_RELEASE ${RELEASE})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The command after it runs under a system's umask, 022, whatever the
# packer's: what a tool writes or unpacks then has a system's modes.
set(system_umask sh -c "umask 022 && exec \"$@\"" sh)

# The last release's artifacts go, and nothing else of the folder.
file(GLOB last ${DIST}/piecewise* ${DIST}/SHA256SUMS ${DIST}/SHA256SUMS.asc)
if(last)
  file(REMOVE ${last})
endif()
file(MAKE_DIRECTORY ${DIST})

# A tarball OUTPUT (.tar.gz) of the FILES under DIRECTORY, and of those
# after WRITTEN under the folder that WRITTEN names, in one top folder
# named after it. GNU tar's options give the same bytes whoever packs them,
# wherever and whenever: names sorted, one owner, modes without the
# packer's umask, the release date, and gzip -n keeps the time out of the
# gzip header.
function(release_tarball output directory)
  cmake_parse_arguments(PARSE_ARGV 2 tarball "" "" "WRITTEN")
  get_filename_component(top ${output} NAME)
  string(REGEX REPLACE "\\.tar\\.gz$" "" top ${top})
  set(files ${tarball_UNPARSED_ARGUMENTS})
  list(SORT files)
  list(JOIN files "\n" file_list)
  file(WRITE ${BUILD}/${top}.files "${file_list}\n")
  set(written)
  if(tarball_WRITTEN)
    list(POP_FRONT tarball_WRITTEN written_directory)
    list(SORT tarball_WRITTEN)
    set(written -C ${written_directory} ${tarball_WRITTEN})
  endif()
  run(tar --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX --mtime=@${EPOCH}
      --transform=s,^,${top}/, -cf ${BUILD}/${top}.tar -C ${directory} --no-recursion
      --verbatim-files-from --files-from=${BUILD}/${top}.files ${written})
  run(gzip -9nf ${BUILD}/${top}.tar)
  file(RENAME ${BUILD}/${top}.tar.gz ${output})
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()

# Packages of a build tree, moved out of cpack's own folder. The umask and
# the owner are the package's, not the packer's: cpack gives the members of
# a .deb the modes of the files it writes, and a ZIP's the owner of the
# files it packs.
function(package tree)
  file(REMOVE_RECURSE ${tree}/packages)
  run(${system_umask} fakeroot ${CMAKE_CPACK_COMMAND} ${ARGN} --config
      ${tree}/CPackConfig.cmake -B ${tree}/packages)
  file(GLOB made ${tree}/packages/*.*)
  foreach(zip ${made})
    if(zip MATCHES "\\.zip$")
      sort_zip(${zip})
    endif()
  endforeach()
  file(COPY ${made} DESTINATION ${DIST})
endfunction()

# CPack puts a ZIP's members in the order the file system lists them, which
# differs between file systems: the ZIP is packed again, its files sorted,
# owned by root and dated the release date (in UTC, as a ZIP's DOS times are
# local).
function(sort_zip zip)
  set(members ${zip}.members)
  file(REMOVE_RECURSE ${members})
  file(MAKE_DIRECTORY ${members})
  run(${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND} -E chdir ${members} ${CMAKE_COMMAND} -E tar
      xf ${zip})
  # The members' modes as cpack wrote them, not as the packer's umask left them.
  run(chmod -R u+rw,go=rX ${members})
  file(GLOB_RECURSE files RELATIVE ${members} ${members}/*)
  list(SORT files)
  list(JOIN files "\n" file_list)
  file(WRITE ${members}.list "${file_list}\n")
  file(REMOVE ${zip})
  # Without --mtime, SOURCE_DATE_EPOCH sets every time a ZIP keeps: the
  # modification, access and change times.
  run(${system_umask} fakeroot ${CMAKE_COMMAND} -E env TZ=UTC
      SOURCE_DATE_EPOCH=${EPOCH} ${CMAKE_COMMAND} -E chdir ${members} ${CMAKE_COMMAND} -E tar cf
      ${zip} --format=zip --files-from=${members}.list)
endfunction()

# A Linux preset's is a tarball of the program for any Linux.
include(${CMAKE_CURRENT_LIST_DIR}/linux_tarball.cmake)
foreach(preset ${PRESETS})
  set(tree ${BUILD}/${preset})
  run(${CMAKE_COMMAND} --preset ${preset} -B ${tree} -D BUILD_TESTING=OFF)
  read_build_system(${tree})
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    linux_tarball(${tree} ${preset})
  else()
    run(${CMAKE_COMMAND} --build ${tree})
    package(${tree})
  endif()
endforeach()

# The sources: what git tracks in a clone, every file but what git ignores
# in an unpacked tarball.
if(EXISTS ${SOURCE}/.git)
  # Whoever owns the clone: the release is made by root in CI too.
  execute_process(COMMAND git -c safe.directory=* ls-files WORKING_DIRECTORY ${SOURCE}
                  OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" files "${files}")
  string(REPLACE "\n" ";" files "${files}")
else()
  # What .gitignore leaves out of a clone is not walked at all: the build
  # tree may hold whole systems. The tarball's RPM recipe is written anew.
  release_artifact(recipe_name rpm-recipe ${VERSION})
  execute_process(
    COMMAND
      find . ( -path ./build -o -path ./fuzzing -o -name node_modules -o -name __pycache__ )
      -prune -o -type f ! -path ./${recipe_name} -print
    WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" files "${files}")
  string(REPLACE "\n" ";" files "${files}")
  list(TRANSFORM files REPLACE "^\\./" "")
endif()
# The RPM recipe at the tarball's top, for rpmbuild -ta: the template
# filled with the release's facts, each from its one place.
read_control(${SOURCE}/packaging/debian/control)
release_artifact(recipe_name rpm-recipe ${VERSION})
set(recipe ${BUILD}/rpm-recipe)
file(REMOVE_RECURSE ${recipe})
file(MAKE_DIRECTORY ${recipe})
run(${CMAKE_COMMAND} -D NEWS=${SOURCE}/NEWS.md -D VERSION=${VERSION} -D FORMAT=rpm
    -D RELEASE=${PIECEWISE_RPM_RELEASE} -D MAINTAINER=${PIECEWISE_MAINTAINER}
    -D OUTPUT=${recipe}/changelog -P ${SOURCE}/packaging/changelog.cmake)
file(READ ${recipe}/changelog CHANGELOG)
set(RPM_RELEASE ${PIECEWISE_RPM_RELEASE})
set(HOMEPAGE ${PIECEWISE_HOMEPAGE})
set(DESCRIPTION "${PIECEWISE_DESCRIPTION}")
# rpmlint asks for a capital, Debian's synopsis for none.
string(SUBSTRING "${PIECEWISE_SUMMARY}" 0 1 first)
string(SUBSTRING "${PIECEWISE_SUMMARY}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(SUMMARY "${first}${rest}")
configure_file(${SOURCE}/packaging/rpm_recipe.in ${recipe}/files/${recipe_name} @ONLY)
file(CHMOD ${recipe}/files/${recipe_name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

release_artifact(tarball_name tarball ${VERSION})
set(TARBALL ${DIST}/${tarball_name})
release_tarball(${TARBALL} ${SOURCE} ${files} WRITTEN ${recipe}/files ${recipe_name})

# The RPMs, made by rpmbuild from that tarball.
include(${CMAKE_CURRENT_LIST_DIR}/rpm.cmake)

if(DEBIAN_PACKAGE)
  include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
endif()

write_sha256sums(sums ${DIST})
message(STATUS "The release's artifacts, in ${DIST}:\n${sums}")

# Signed with the key the releaser names, if any.
set(KEY ${SIGNING_KEY})
include(${CMAKE_CURRENT_LIST_DIR}/sign.cmake)
