# The release's facts, read by the build, by packaging/ and by the tests
# alike, in the project and in a script (cmake -P): the release date, read
# off NEWS.md, and the name of every artifact.

include(${CMAKE_CURRENT_LIST_DIR}/epoch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)

# The heading of the section that may open NEWS.md, above the latest
# version's: the changes made since, which no release has yet. A new
# version's heading takes its place, "## VERSION (YYYY-MM-DD)", dating it;
# no changelog has it.
set(PIECEWISE_UNRELEASED_HEADING "## Unreleased")

# Sets VARIABLE to the date (YYYY-MM-DD) of VERSION, the heading of NEWS's
# latest section, "## VERSION (YYYY-MM-DD)", below the unreleased one if
# NEWS opens with it; a latest section of another version stops the
# configuration.
function(release_date variable news version)
  file(STRINGS ${news} headings REGEX "^## " LIMIT_COUNT 2)
  list(POP_FRONT headings heading)
  if(heading STREQUAL PIECEWISE_UNRELEASED_HEADING)
    list(POP_FRONT headings heading)
  endif()
  string(REPLACE "." "\\." version_pattern ${version})
  if(NOT heading MATCHES "^## ${version_pattern} \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    message(FATAL_ERROR "${news}: the latest section is \"${heading}\", not "
                        "\"## ${version} (YYYY-MM-DD)\": a new version has its section "
                        "(above it, \"${PIECEWISE_UNRELEASED_HEADING}\" may gather what "
                        "is not released yet)")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The Debian releases that the release has packages of, and their numbers.
set(PIECEWISE_DEBIAN_RELEASES bookworm trixie)
set(debian_bookworm_number 12)
set(debian_trixie_number 13)

# Sets VARIABLE to the Debian revision of the release's source package and
# .deb built for the Debian release RELEASE: 0 sorts before an archive
# upload's first revision, 1, which so replaces it; the project's name
# marks it as built outside the archive; ~deb12 and ~deb13, as backports
# name theirs, give each release's build a version of its own, the older
# release's sorting first.
function(debian_revision variable release)
  if(NOT release IN_LIST PIECEWISE_DEBIAN_RELEASES)
    message(FATAL_ERROR "no Debian revision is known for the release ${release}")
  endif()
  set(${variable} 0piecewise1~deb${debian_${release}_number} PARENT_SCOPE)
endfunction()
# The RPM recipe's Release, before the distribution's %{?dist}.
set(PIECEWISE_RPM_RELEASE 1)

# Sets VARIABLE to the file name of the artifact KIND of VERSION:
# tarball, rpm-recipe (the RPM recipe at the tarball's top, named as
# rpmbuild -ta looks for it), orig, debian-tarball, dsc, deb, changes,
# build-log, rpm, srpm, debuginfo-rpm, or the ZIP or Linux tarball of a dist preset
# (preset:windows, preset:wasm, preset:static, or preset:ARCH for a Debian
# architecture of cmake/debian_architectures.txt, named by its processor).
# The Debian artifacts are those of the Debian release
# PIECEWISE_DEBIAN_RELEASE.
function(release_artifact variable kind version)
  if(kind MATCHES "^(debian-tarball|dsc|deb|changes|build-log)$")
    debian_revision(revision "${PIECEWISE_DEBIAN_RELEASE}")
    set(debian ${version}-${revision})
  endif()
  set(rpm ${version}-${PIECEWISE_RPM_RELEASE})
  if(kind STREQUAL "tarball")
    set(name piecewise-${version}.tar.gz)
  elseif(kind STREQUAL "rpm-recipe")
    # rpmbuild -ta finds the recipe in a tarball by the one extension rpm
    # takes for a recipe's file name: s, p, e, c.
    string(CONCAT name piecewise . s p e c)
  elseif(kind STREQUAL "orig")
    set(name piecewise_${version}.orig.tar.gz)
  elseif(kind STREQUAL "debian-tarball")
    set(name piecewise_${debian}.debian.tar.xz)
  elseif(kind STREQUAL "dsc")
    set(name piecewise_${debian}.dsc)
  elseif(kind STREQUAL "deb")
    set(name piecewise_${debian}_amd64.deb)
  elseif(kind STREQUAL "changes")
    set(name piecewise_${debian}_amd64.changes)
  elseif(kind STREQUAL "build-log")
    set(name piecewise_${debian}_amd64.build)
  elseif(kind STREQUAL "rpm")
    set(name piecewise-${rpm}.x86_64.rpm)
  elseif(kind STREQUAL "srpm")
    set(name piecewise-${rpm}.src.rpm)
  elseif(kind STREQUAL "debuginfo-rpm")
    set(name piecewise-debuginfo-${rpm}.x86_64.rpm)
  elseif(kind STREQUAL "preset:windows")
    set(name piecewise-${version}-win64.zip)
  elseif(kind STREQUAL "preset:wasm")
    set(name piecewise-${version}-wasm.zip)
  elseif(kind STREQUAL "preset:static")
    set(name piecewise-${version}-linux-x86_64.tar.gz)
  elseif(kind MATCHES "^preset:(.+)$" AND CMAKE_MATCH_1 IN_LIST debian_architectures)
    set(name piecewise-${version}-linux-${debian_${CMAKE_MATCH_1}_processor}.tar.gz)
  else()
    message(FATAL_ERROR "no artifact is known as ${kind}")
  endif()
  set(${variable} ${name} PARENT_SCOPE)
endfunction()

# Sets VARIABLE to the file names of every artifact of the release of
# VERSION, SHA256SUMS aside: the sources, the RPMs, the Debian source
# package and its .deb where DEBIAN_PACKAGE is on, and the ZIP or tarball of
# each of PRESETS.
function(release_artifacts variable version debian_package)
  set(kinds tarball rpm srpm)
  if(debian_package)
    list(APPEND kinds orig debian-tarball dsc deb)
  endif()
  foreach(preset ${ARGN})
    list(APPEND kinds preset:${preset})
  endforeach()
  set(names)
  foreach(kind ${kinds})
    release_artifact(name ${kind} ${version})
    list(APPEND names ${name})
  endforeach()
  set(${variable} ${names} PARENT_SCOPE)
endfunction()

# Writes DIRECTORY's SHA256SUMS, the sums of its artifacts (every
# piecewise* file, signatures aside), sorted by name, in the format that
# sha256sum -c reads; sets VARIABLE to its text.
function(write_sha256sums variable directory)
  file(GLOB artifacts RELATIVE ${directory} ${directory}/piecewise*)
  list(FILTER artifacts EXCLUDE REGEX "\\.asc$")
  list(SORT artifacts)
  set(sums "")
  foreach(artifact ${artifacts})
    file(SHA256 ${directory}/${artifact} sum)
    string(APPEND sums "${sum}  ${artifact}\n")
  endforeach()
  file(WRITE ${directory}/SHA256SUMS "${sums}")
  set(${variable} "${sums}" PARENT_SCOPE)
endfunction()

# Reads the facts that every package takes from the Debian source
# package's control file, CONTROL, their one place: PIECEWISE_MAINTAINER
# (name <address>), PIECEWISE_HOMEPAGE, PIECEWISE_VCS_GIT and
# PIECEWISE_VCS_BROWSER (the repository, to clone and to browse),
# PIECEWISE_SUMMARY (the synopsis) and PIECEWISE_DESCRIPTION (the extended
# description, its lines unindented).
function(read_control control)
  file(STRINGS ${control} lines)
  set(description "")
  set(in_description OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^Maintainer: (.*)$")
      set(PIECEWISE_MAINTAINER "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(line MATCHES "^Homepage: (.*)$")
      set(PIECEWISE_HOMEPAGE "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(line MATCHES "^Vcs-Git: (.*)$")
      set(PIECEWISE_VCS_GIT "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(line MATCHES "^Vcs-Browser: (.*)$")
      set(PIECEWISE_VCS_BROWSER "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(line MATCHES "^Description: (.*)$")
      set(PIECEWISE_SUMMARY "${CMAKE_MATCH_1}" PARENT_SCOPE)
      set(in_description ON)
    elseif(in_description AND line MATCHES "^ \\.$")
      string(APPEND description "\n")
    elseif(in_description AND line MATCHES "^ (.*)$")
      string(APPEND description "${CMAKE_MATCH_1}\n")
    else()
      set(in_description OFF)
    endif()
  endforeach()
  set(PIECEWISE_DESCRIPTION "${description}" PARENT_SCOPE)
endfunction()
