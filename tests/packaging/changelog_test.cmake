# Checks packaging/changelog.cmake on small NEWS files: every dated
# section becomes an entry of its own version and day, newest first, its
# paragraphs and items the entry's changes, exactly, in Debian's format
# and in an RPM recipe's; an unreleased section above them is no entry; a
# latest dated section of another version, or one without its day, stops
# it with a message, as it stops the configuration (release_date()).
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
# The same NEWS with what is not released yet at its top: the same
# changelogs.
string(REPLACE "\n\n## 2.1.0" "\n\n## Unreleased\n\n- Not yet; 2.1.0 is the latest.\n\n## 2.1.0"
               unreleased_news "${news}")
foreach(format debian rpm)
  foreach(case news unreleased_news)
    write_changelog("${${case}}" 2.1.0 ${format})
    if(NOT status EQUAL 0 OR NOT changelog STREQUAL ${format}_expected)
      message(FATAL_ERROR "the ${format} changelog of ${case} (${status}: ${error}) is\n"
                          "${changelog}\nnot\n${${format}_expected}")
    endif()
  endforeach()
endforeach()

# version;NEWS;what the message says: each must be refused. An unreleased
# section dates nothing: the dated one under it is the latest.
set(change "\n\n- A change.\n\n")
foreach(
  case
  "2.2.0;## 2.1.0 (2026-12-20)${change};the latest section is \"## 2.1.0 (2026-12-20)\""
  "2.1.0;## 2.1.0${change};the latest section is \"## 2.1.0\""
  "2.1.0;# 2.1.0 (2026-12-20)${change};the latest section is \"\""
  "2.2.0;## Unreleased${change}## 2.1.0 (2026-12-20)${change};the latest section is \"## 2.1.0"
  "2.1.0;## Unreleased${change};the latest section is \"\""
  "2.1.0;## Unreleased (2026-12-20)${change};the latest section is \"## Unreleased ("
  "2.1.0;## 2.1.0 (2026-12-20)${change}## Unreleased${change};section \"## Unreleased\" has no date"
  "2.1.0;## 2.1.0 (2026-12-20)${change}## 2.0.0${change};section \"## 2.0.0\" has no date")
  list(GET case 0 version)
  list(GET case 1 news)
  list(GET case 2 message)
  write_changelog("${news}" ${version} debian)
  # The message as one line, however CMake wraps it.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  string(FIND "${error}" "${message}" found)
  if(status EQUAL 0 OR found EQUAL -1 OR EXISTS ${WORK}/changelog)
    message(FATAL_ERROR "${version} with \"${news}\": ${status}: ${error}")
  endif()
endforeach()
