# A Debian package of the program: cpack -G DEB in a release build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The piecewise authors")
set(CPACK_PACKAGE_CONTACT "The piecewise authors <piecewise@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report a month, a day and a real number with y(m, b)")
set(CPACK_PACKAGE_DESCRIPTION
    "piecewise reads a line of text (the month), a whole number m (the day) and a
real number b from standard input, and writes a four-line report of them with
the value of a piecewise function y(m, b), followed by two closing messages.
It reads its numbers exactly as the C library's scanf does, and refuses what
it cannot read with a one-line message and exit status 1.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends is read off the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
