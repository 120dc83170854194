# Installs the build in BUILD under PREFIX, as upstream installs: exactly
# the program, its manual page uncompressed, and README.md, NEWS.md and
# LICENSE of SOURCE, byte for byte, in no distribution's own format. Then
# runs the installed program on the typical input and reads the installed
# manual page.
# Usage: cmake -D BUILD=... -D PREFIX=... -D VERSION=... -D SOURCE=...
#              -P install_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected bin/piecewise share/doc/piecewise/LICENSE share/doc/piecewise/NEWS.md
             share/doc/piecewise/README.md share/man/man1/piecewise.1)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nnot: ${expected}")
endif()
foreach(document LICENSE NEWS.md README.md)
  file(SHA256 ${PREFIX}/share/doc/piecewise/${document} installed_sum)
  file(SHA256 ${SOURCE}/${document} source_sum)
  if(NOT installed_sum STREQUAL source_sum)
    message(FATAL_ERROR "share/doc/piecewise/${document} is not the sources' ${document}")
  endif()
endforeach()

file(WRITE ${PREFIX}/typical-input "March\n7\n6.5\n")
execute_process(
  COMMAND ${PREFIX}/bin/piecewise
  INPUT_FILE ${PREFIX}/typical-input
  OUTPUT_VARIABLE output
  RESULT_VARIABLE status)
string(ASCII 7 bell)
set(expected "${bell}Month(s) March\nDay(m) 7\nReal number (b) 6.500000\n")
string(APPEND expected "y(m, b) = 2921.096375\nOk, lets Go!Quillborn played")
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
  message(FATAL_ERROR "the installed program wrote \"${output}\" with status ${status}")
endif()

set(manual ${PREFIX}/share/man/man1/piecewise.1)
file(READ ${manual} page)
if(NOT page MATCHES "^\\.TH PIECEWISE 1 [0-9-]+ \"piecewise ${VERSION}\"")
  message(FATAL_ERROR "${manual} does not carry the version ${VERSION}")
endif()
