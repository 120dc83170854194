# Checks that README.md, which no build writes, gives the project's home
# and its repository as packaging/debian/control, their one place, does.
# Usage: cmake -D SOURCE=... -P readme_test.cmake
include(${SOURCE}/cmake/release.cmake)
read_control(${SOURCE}/packaging/debian/control)
file(READ ${SOURCE}/README.md readme)
foreach(address "<${PIECEWISE_HOMEPAGE}>" "git clone ${PIECEWISE_VCS_GIT} ")
  string(FIND "${readme}" "${address}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not give \"${address}\", as packaging/debian/control does")
  endif()
endforeach()
