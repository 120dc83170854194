# Checks packaging/changelog.cmake on small NEWS files: every section
# becomes an entry of its own version and day, newest first, its
# paragraphs and items the entry's changes, exactly, in Debian's format
# and in an RPM recipe's; a latest section of another version, or one
# without its day, stops it with a message.
# Usage: cmake -D WRITER=.../changelog.cmake -D WORK=... -P changelog_test.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(maintainer "A Maker <maker@example.org>")

# Runs the writer on NEWS (text) for VERSION in FORMAT; sets status, error
# and changelog.
function(write_changelog news version format)
  file(WRITE ${WORK}/NEWS.md "${news}")
  file(REMOVE ${WORK}/changelog)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -D NEWS=${WORK}/NEWS.md -D VERSION=${version} -D FORMAT=${format}
            -D REVISION=3 -D RELEASE=2 -D MAINTAINER=${maintainer} -D OUTPUT=${WORK}/changelog
            -P ${WRITER}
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
two lines, with 100% [of; it].

- An item.
- An item that
  goes on.

## 2.0.0 (2026-01-01)

- The first.
")
set(debian_expected "piecewise (2.1.0-3) unstable; urgency=medium

  * A paragraph of
    two lines, with 100% [of; it].
  * An item.
  * An item that
    goes on.

 -- A Maker <maker@example.org>  Sun, 20 Dec 2026 00:00:00 +0000

piecewise (2.0.0-3) unstable; urgency=medium

  * The first.

 -- A Maker <maker@example.org>  Thu, 01 Jan 2026 00:00:00 +0000
")
# A percent sign in a recipe opens a macro.
set(rpm_expected "* Sun Dec 20 2026 A Maker <maker@example.org> - 2.1.0-2
- A paragraph of
  two lines, with 100%% [of; it].
- An item.
- An item that
  goes on.

* Thu Jan 01 2026 A Maker <maker@example.org> - 2.0.0-2
- The first.
")
foreach(format debian rpm)
  write_changelog("${news}" 2.1.0 ${format})
  if(NOT status EQUAL 0 OR NOT changelog STREQUAL ${format}_expected)
    message(FATAL_ERROR "the ${format} changelog (${status}: ${error}) is\n${changelog}\n"
                        "not\n${${format}_expected}")
  endif()
endforeach()

# version;its latest heading: each must be refused.
foreach(case "2.2.0;## 2.1.0 (2026-12-20)" "2.1.0;## 2.1.0" "2.1.0;# 2.1.0 (2026-12-20)")
  list(GET case 0 version)
  list(GET case 1 heading)
  write_changelog("${heading}\n\n- A change.\n" ${version} debian)
  # The message as one line, however CMake wraps it.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(status EQUAL 0 OR NOT error MATCHES "the latest section is" OR EXISTS ${WORK}/changelog)
    message(FATAL_ERROR "${version} with \"${heading}\": ${status}: ${error}")
  endif()
endforeach()
