# The program's package, made by cpack in a release build: a Debian package,
# or on Windows a ZIP.

# The release date in seconds since 1970-01-01 UTC: the time stamp of every
# file in the package, unless the caller sets SOURCE_DATE_EPOCH. Days from
# the civil date, with the year counted from March, so that a leap day comes
# last in it.
string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" release_date "${PIECEWISE_RELEASE_DATE}")
if(NOT release_date)
  message(FATAL_ERROR "PIECEWISE_RELEASE_DATE is not YYYY-MM-DD: ${PIECEWISE_RELEASE_DATE}")
endif()
set(day ${CMAKE_MATCH_3})
math(EXPR month "(${CMAKE_MATCH_2} + 9) % 12")
math(EXPR year "${CMAKE_MATCH_1} - ${month} / 10")
math(EXPR PIECEWISE_SOURCE_DATE_EPOCH
     "(365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5
       + ${day} - 1 - 719468) * 86400")
set(CPACK_PIECEWISE_SOURCE_DATE_EPOCH ${PIECEWISE_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The piecewise authors")
set(CPACK_PACKAGE_CONTACT "The piecewise authors <piecewise@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report a month, a day and a real number with y(m, b)")
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-wasm)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_DESCRIPTION
      "piecewise reads a line of text (the month), a whole number m (the day) and a
real number b from standard input, and writes a four-line report of them with
the value of a piecewise function y(m, b), followed by two closing messages.
It reads its numbers exactly as the C library's scanf does, and refuses what
it cannot read with a one-line message and exit status 1.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends is read off the binary by dpkg-shlibdeps.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
