# Writes OUTPUT, a changelog of every dated section of NEWS.md, newest
# first, each its version's entry dated its heading's day (an unreleased
# section at the top has none): in FORMAT debian, as
# debian/changelog, each version with the Debian revision REVISION; in
# FORMAT rpm, as an RPM recipe's %changelog, each with the release RELEASE.
# Each paragraph and item of a section is a change, signed by MAINTAINER.
# The latest section must be VERSION's.
# Usage: cmake -D NEWS=... -D VERSION=... -D FORMAT=debian|rpm
#              [-D REVISION=...] [-D RELEASE=...] -D MAINTAINER=...
#              -D OUTPUT=... -P changelog.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/release.cmake)

release_date(day ${NEWS} ${VERSION})
if(FORMAT STREQUAL "debian")
  set(opens "  * ")
  set(goes_on "    ")
elseif(FORMAT STREQUAL "rpm")
  set(opens "- ")
  set(goes_on "  ")
else()
  message(FATAL_ERROR "no changelog format is known as \"${FORMAT}\"")
endif()

# Each dated section as a line "@ VERSION DATE", then its changes: a
# paragraph or an item ("- ") opens one; the lines that go on with it are
# indented under it. The unreleased section at the top is left out.
execute_process(
  COMMAND
    awk -v opens=${opens} -v goes_on=${goes_on} -v unreleased=${PIECEWISE_UNRELEASED_HEADING}
    "!seen && $0 == unreleased { next }
     /^## / { v = $2; d = $3; gsub(/[()]/, \"\", d); print \"@ \" v \" \" d; seen = 1; o = 1; next }
     !seen { next }
     /^$/ { o = 1; next }
     /^- / { print opens substr($0, 3); o = 0; next }
     o { print opens $0; o = 0; next }
     { sub(/^ +/, \"\"); print goes_on $0 }"
    ${NEWS}
  OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)

# The sections, one list element each: their lines' semicolons and
# brackets kept apart from the list's.
string(REPLACE ";" "\\;" sections "${sections}")
string(REGEX REPLACE "(^|\n)@ " "\\1;@ " sections "${sections}")
set(changelog "")
foreach(section IN LISTS sections)
  if(section STREQUAL "")
    continue()
  elseif(NOT section MATCHES "^@ ([^ \n]+) ([0-9-]+)\n(.*)$")
    string(REGEX REPLACE "^@ ([^\n]*)\n.*$" "\\1" heading "${section}")
    string(STRIP "${heading}" heading)
    message(FATAL_ERROR "${NEWS}: the section \"## ${heading}\" has no date: only the "
                        "unreleased one at the top, \"${PIECEWISE_UNRELEASED_HEADING}\", has none")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(day ${CMAKE_MATCH_2})
  set(changes "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "\n+$" "\n" changes "${changes}")
  epoch_of_date(epoch ${day})
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  if(FORMAT STREQUAL "debian")
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    string(APPEND changelog "piecewise (${version}-${REVISION}) unstable; urgency=medium\n\n"
           "${changes}\n -- ${MAINTAINER}  ${date}\n\n")
  else()
    # A percent sign in the recipe opens a macro.
    string(REPLACE "%" "%%" changes "${changes}")
    string(TIMESTAMP date "%a %b %d %Y" UTC)
    string(APPEND changelog "* ${date} ${MAINTAINER} - ${version}-${RELEASE}\n${changes}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
file(WRITE ${OUTPUT} "${changelog}")
