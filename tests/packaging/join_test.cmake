# Checks packaging/join.cmake on two small release folders, one of Debian
# 12 and one of 13, as dist writes them: the joined folder holds the first
# one's artifacts and the second one's .deb and source package, and a
# SHA256SUMS that sha256sum -c takes; joined again, over the last
# release's files, it is the same, byte for byte. A folder whose files are
# not those its SHA256SUMS lists, two folders of one Debian release or of
# another version, and a source package of another tarball each stop it
# with a message, and leave no release.
# Usage: cmake -D JOIN=.../join.cmake -D WORK=... -P join_test.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(packaging ${JOIN} DIRECTORY)
include(${packaging}/../cmake/release.cmake)

file(REMOVE_RECURSE ${WORK})
set(version 9.8.7)

# Writes the release folder FOLDER of Debian's RELEASE: every artifact of
# the release, each file its own name and the folder's, but the upstream
# tarball, the same in both; the ZIPs of the presets that follow.
function(release_folder folder release)
  set(PIECEWISE_DEBIAN_RELEASE ${release})
  release_artifacts(names ${version} ON ${ARGN})
  release_artifact(orig orig ${version})
  foreach(name ${names})
    if(name STREQUAL orig)
      file(WRITE ${folder}/${name} "the upstream tarball\n")
    else()
      file(WRITE ${folder}/${name} "${name}, made on ${release}\n")
    endif()
  endforeach()
  write_sha256sums(sums ${folder})
endfunction()

# Joins the folder FROM to the folder DIST in OUTPUT, for VERSION; sets
# status and error.
function(join dist from output version)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -D DIST=${dist} -D FROM=${from} -D VERSION=${version} -D
            OUTPUT=${output} -P ${JOIN}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  set(status ${status} PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
endfunction()

set(d12 ${WORK}/bookworm)
set(d13 ${WORK}/trixie)
release_folder(${d12} bookworm windows)
release_folder(${d13} trixie)

# The joined release: Debian 12's folder, and Debian 13's own three.
set(joined ${WORK}/joined)
join(${d12} ${d13} ${joined} ${version})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the join failed (${status}): ${error}")
endif()
set(PIECEWISE_DEBIAN_RELEASE bookworm)
release_artifacts(expected ${version} ON windows)
set(PIECEWISE_DEBIAN_RELEASE trixie)
set(from_d13)
foreach(kind debian-tarball dsc deb)
  release_artifact(name ${kind} ${version})
  list(APPEND expected ${name})
  list(APPEND from_d13 ${name})
endforeach()
list(APPEND expected SHA256SUMS)
list(SORT expected)
file(GLOB held RELATIVE ${joined} ${joined}/*)
list(SORT held)
if(NOT held STREQUAL expected)
  message(FATAL_ERROR "the joined release holds\n${held}\nnot\n${expected}")
endif()
foreach(name ${expected})
  set(source ${d12}/${name})
  if(name IN_LIST from_d13)
    set(source ${d13}/${name})
  endif()
  if(NOT name STREQUAL "SHA256SUMS")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${source} ${joined}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${joined}/${name} is not ${source}")
    endif()
  endif()
endforeach()
execute_process(COMMAND sha256sum -c --strict SHA256SUMS WORKING_DIRECTORY ${joined}
                RESULT_VARIABLE status OUTPUT_VARIABLE checked ERROR_VARIABLE checked)
file(STRINGS ${joined}/SHA256SUMS lines)
list(LENGTH lines count)
list(LENGTH expected expected_count)
math(EXPR expected_count "${expected_count} - 1")
if(NOT status EQUAL 0 OR NOT count EQUAL expected_count)
  message(FATAL_ERROR "sha256sum -c on the joined release (${status}, ${count} sums):\n${checked}")
endif()

# Joined again, over the files of the last release and a signature that
# the new release would not have: the same files, byte for byte.
file(COPY ${joined}/ DESTINATION ${WORK}/first)
file(WRITE ${joined}/piecewise-9.8.6.tar.gz "the last release\n")
file(WRITE ${joined}/SHA256SUMS.asc "the last release's signature\n")
join(${d12} ${d13} ${joined} ${version})
file(GLOB again RELATIVE ${joined} ${joined}/*)
list(SORT again)
if(NOT status EQUAL 0 OR NOT again STREQUAL expected)
  message(FATAL_ERROR "joined again (${status}: ${error}), the release holds\n${again}")
endif()
foreach(name ${expected})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${name}
                          ${joined}/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "joined again, ${name} differs")
  endif()
endforeach()

# Each a change to a copy of the two folders (d12 and d13): an artifact
# changed, with its sum or without, one added, one gone; then the
# join's DIST, FROM and VERSION, then what its message says.
set(PIECEWISE_DEBIAN_RELEASE trixie)
release_artifact(d13_deb deb ${version})
release_artifact(orig orig ${version})
set(cases
    "file(APPEND \${d13}/${orig} changed)\nwrite_sha256sums(sums \${d13})" d12 d13 ${version}
    "trixie source package is not of this release's tarball"
    "file(APPEND \${d12}/${orig} changed)" d12 d13 ${version}
    "${orig}: its sum is not the one SHA256SUMS lists"
    "file(WRITE \${d13}/piecewise-extra.txt extra)" d12 d13 ${version}
    "SHA256SUMS does not list piecewise-extra.txt"
    "file(REMOVE \${d13}/${d13_deb})" d12 d13 ${version}
    "no ${d13_deb}, which SHA256SUMS lists"
    "file(REMOVE \${d13}/SHA256SUMS)" d12 d13 ${version} "no SHA256SUMS"
    "" d12 d12 ${version} "are both releases of Debian's bookworm"
    "" d12 d13 9.8.8 "the Debian source packages of 9.8.8 are those of \"\""
    "" d12 none ${version} "none\": no folder")
while(cases)
  list(POP_FRONT cases change dist from case_version message)
  set(d12 ${WORK}/case/bookworm)
  set(d13 ${WORK}/case/trixie)
  set(none ${WORK}/case/none)
  file(REMOVE_RECURSE ${WORK}/case)
  file(COPY ${WORK}/bookworm ${WORK}/trixie DESTINATION ${WORK}/case)
  cmake_language(EVAL CODE "${change}")
  join(${${dist}} ${${from}} ${WORK}/case/joined ${case_version})
  string(FIND "${error}" "${message}" found)
  if(status EQUAL 0 OR found EQUAL -1 OR EXISTS ${WORK}/case/joined)
    message(FATAL_ERROR "${change}, then the join of ${dist} and ${from}, of ${case_version}: "
                        "${status}: ${error}")
  endif()
endwhile()
