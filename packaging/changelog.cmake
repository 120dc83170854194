# Writes OUTPUT, a changelog in Debian's format for the version VERSION
# (with the Debian revision REVISION, where given): its one entry is
# NEWS.md's latest section, each paragraph and item of it a change, signed
# by MAINTAINER on the day of the epoch EPOCH. The section must be
# VERSION's, of that day.
# Usage: cmake -D NEWS=... -D VERSION=... [-D REVISION=...] -D EPOCH=...
#              -D MAINTAINER=... -D OUTPUT=... -P changelog.cmake

cmake_minimum_required(VERSION 3.25)

set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
string(TIMESTAMP day "%Y-%m-%d" UTC)
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)

file(STRINGS ${NEWS} heading REGEX "^## " LIMIT_COUNT 1)
if(NOT heading STREQUAL "## ${VERSION} (${day})")
  message(FATAL_ERROR "${NEWS}: the latest section is \"${heading}\", not \"## ${VERSION} (${day})\"")
endif()

# A paragraph or an item ("- ") opens a change ("  * "); the lines that go
# on with it are indented under it.
execute_process(
  COMMAND
    awk "/^## / { if (seen) exit; seen = 1; opens = 1; next }
         !seen { next }
         /^$/ { opens = 1; next }
         /^- / { print \"  * \" substr($0, 3); opens = 0; next }
         opens { print \"  * \" $0; opens = 0; next }
         { sub(/^ +/, \"\"); print \"    \" $0 }"
    ${NEWS}
  OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)

set(version ${VERSION})
if(REVISION)
  string(APPEND version -${REVISION})
endif()
file(WRITE ${OUTPUT} "piecewise (${version}) unstable; urgency=medium\n\n${changes}\n -- ${MAINTAINER}  ${date}\n")
