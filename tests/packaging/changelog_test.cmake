# Checks packaging/changelog.cmake on small NEWS files: a section's
# paragraphs and items become the entry's changes, exactly, and the later
# sections are left out; a latest section of another version or day stops
# it with a message.
# Usage: cmake -D WRITER=.../changelog.cmake -D WORK=... -P changelog_test.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(maintainer "A Maker <maker@example.org>")
# 2026-12-20 00:00:00 UTC.
set(epoch 1797724800)

# Runs the writer on NEWS (text) for VERSION and REVISION; sets status,
# error and changelog.
function(write_changelog news version revision)
  file(WRITE ${WORK}/NEWS.md "${news}")
  file(REMOVE ${WORK}/changelog)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -D NEWS=${WORK}/NEWS.md -D VERSION=${version} -D
            REVISION=${revision} -D EPOCH=${epoch} -D MAINTAINER=${maintainer} -D
            OUTPUT=${WORK}/changelog -P ${WRITER}
    RESULT_VARIABLE status ERROR_VARIABLE error)
  set(changelog "")
  if(EXISTS ${WORK}/changelog)
    file(READ ${WORK}/changelog changelog)
  endif()
  set(status ${status} PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
  set(changelog "${changelog}" PARENT_SCOPE)
endfunction()

set(news "# What each version brought

## 2.1.0 (2026-12-20)

A paragraph of
two lines.

- An item.
- An item that
  goes on.

## 2.0.0 (2026-01-01)

- Left out.
")
write_changelog("${news}" 2.1.0 3)
set(expected "piecewise (2.1.0-3) unstable; urgency=medium

  * A paragraph of
    two lines.
  * An item.
  * An item that
    goes on.

 -- A Maker <maker@example.org>  Sun, 20 Dec 2026 00:00:00 +0000
")
if(NOT status EQUAL 0 OR NOT changelog STREQUAL expected)
  message(FATAL_ERROR "the changelog (${status}: ${error}) is\n${changelog}\nnot\n${expected}")
endif()

# Without a revision, upstream's own changelog.
write_changelog("${news}" 2.1.0 "")
string(REPLACE "(2.1.0-3)" "(2.1.0)" expected "${expected}")
if(NOT changelog STREQUAL expected)
  message(FATAL_ERROR "without a revision the changelog is\n${changelog}")
endif()

# version;its latest heading: each must be refused.
foreach(case "2.2.0;## 2.1.0 (2026-12-20)" "2.1.0;## 2.1.0 (2026-12-21)" "2.1.0;# 2.1.0")
  list(GET case 0 version)
  list(GET case 1 heading)
  write_changelog("${heading}\n\n- A change.\n" ${version} 1)
  # The message as one line, however CMake wraps it.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(status EQUAL 0 OR NOT error MATCHES "the latest section is" OR EXISTS ${WORK}/changelog)
    message(FATAL_ERROR "${version} with \"${heading}\": ${status}: ${error}")
  endif()
endforeach()
