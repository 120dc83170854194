# Joins two releases of VERSION made on two Debian releases into one, in
# OUTPUT: every artifact of DIST (the folder that dist.cmake wrote here),
# the .deb and the Debian source package of FROM (the folder it wrote on
# the other Debian release), one SHA256SUMS over them all, and where KEY
# names a key, its signatures (sign.cmake). The rest of FROM, its tarball
# and RPMs, is the same release built by the other release's tools: the
# release keeps DIST's. Each folder must hold what its SHA256SUMS lists,
# each file with its sum, and nothing else; FROM's source package must be
# of DIST's tarball, byte for byte, as its .dsc names the tarball by its
# sum. The last release's artifacts in OUTPUT go, and nothing else of the
# folder; the same folders give the same OUTPUT, byte for byte.
# Usage: cmake -D DIST=... -D FROM=... -D VERSION=... -D OUTPUT=...
#              [-D KEY=...] -P join.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/release.cmake)

foreach(folder DIST FROM)
  if(NOT IS_DIRECTORY "${${folder}}")
    message(FATAL_ERROR "${folder}, the folder of a release, is \"${${folder}}\": no folder")
  endif()
endforeach()

# Sets VARIABLE to the artifacts that FOLDER's SHA256SUMS lists, once each
# has its sum there and the folder holds no other.
function(listed_artifacts variable folder)
  if(NOT EXISTS ${folder}/SHA256SUMS)
    message(FATAL_ERROR "${folder}: no SHA256SUMS")
  endif()
  file(STRINGS ${folder}/SHA256SUMS lines)
  set(listed)
  foreach(line ${lines})
    if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
      message(FATAL_ERROR "${folder}/SHA256SUMS: \"${line}\" is not a sum and a name")
    endif()
    set(name ${CMAKE_MATCH_2})
    set(listed_sum ${CMAKE_MATCH_1})
    if(NOT EXISTS ${folder}/${name})
      message(FATAL_ERROR "${folder}: no ${name}, which SHA256SUMS lists")
    endif()
    file(SHA256 ${folder}/${name} sum)
    if(NOT sum STREQUAL listed_sum)
      message(FATAL_ERROR "${folder}/${name}: its sum is not the one SHA256SUMS lists")
    endif()
    list(APPEND listed ${name})
  endforeach()
  file(GLOB held RELATIVE ${folder} ${folder}/piecewise*)
  list(FILTER held EXCLUDE REGEX "\\.asc$")
  if(listed)
    list(REMOVE_ITEM held ${listed})
  endif()
  if(held)
    message(FATAL_ERROR "${folder}: SHA256SUMS does not list ${held}")
  endif()
  set(${variable} ${listed} PARENT_SCOPE)
endfunction()

# Sets VARIABLE to the Debian release whose source package of VERSION is
# among the artifacts of FOLDER that follow: one, and only one.
function(debian_release_of variable folder)
  set(found)
  foreach(release ${PIECEWISE_DEBIAN_RELEASES})
    set(PIECEWISE_DEBIAN_RELEASE ${release})
    release_artifact(dsc dsc ${VERSION})
    if(dsc IN_LIST ARGN)
      list(APPEND found ${release})
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${folder}: the Debian source packages of ${VERSION} are those of "
                        "\"${found}\", not of one release of ${PIECEWISE_DEBIAN_RELEASES}")
  endif()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

listed_artifacts(artifacts ${DIST})
listed_artifacts(from_artifacts ${FROM})
debian_release_of(release ${DIST} ${artifacts})
debian_release_of(from_release ${FROM} ${from_artifacts})
if(release STREQUAL from_release)
  message(FATAL_ERROR "${DIST} and ${FROM} are both releases of Debian's ${release}")
endif()

# FROM's Debian packages, which must all be there; its source package's
# upstream tarball is DIST's.
set(PIECEWISE_DEBIAN_RELEASE ${from_release})
set(joined)
foreach(kind debian-tarball dsc deb)
  release_artifact(name ${kind} ${VERSION})
  if(NOT name IN_LIST from_artifacts)
    message(FATAL_ERROR "${FROM}: no ${name}")
  endif()
  list(APPEND joined ${name})
endforeach()
release_artifact(orig orig ${VERSION})
file(SHA256 ${DIST}/${orig} sum)
file(SHA256 ${FROM}/${orig} from_sum)
if(NOT sum STREQUAL from_sum)
  message(FATAL_ERROR "${FROM}/${orig} is not ${DIST}/${orig}: Debian's ${from_release} "
                      "source package is not of this release's tarball")
endif()

file(GLOB last ${OUTPUT}/piecewise* ${OUTPUT}/SHA256SUMS ${OUTPUT}/SHA256SUMS.asc)
if(last)
  file(REMOVE ${last})
endif()
file(MAKE_DIRECTORY ${OUTPUT})
foreach(name ${artifacts})
  file(COPY_FILE ${DIST}/${name} ${OUTPUT}/${name})
endforeach()
foreach(name ${joined})
  file(COPY_FILE ${FROM}/${name} ${OUTPUT}/${name})
endforeach()
write_sha256sums(sums ${OUTPUT})
message(STATUS "The release's artifacts of Debian's ${release} and ${from_release}, in "
               "${OUTPUT}:\n${sums}")

release_artifact(tarball tarball ${VERSION})
execute_process(
  COMMAND ${CMAKE_COMMAND} -D DIST=${OUTPUT} -D TARBALL=${OUTPUT}/${tarball} -D KEY=${KEY} -P
          ${CMAKE_CURRENT_LIST_DIR}/sign.cmake COMMAND_ERROR_IS_FATAL ANY)
