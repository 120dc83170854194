# Installs the build in BUILD under PREFIX, then runs the installed program
# on the typical input and reads the installed manual page.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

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

set(manual ${PREFIX}/share/man/man1/piecewise.1.gz)
execute_process(COMMAND gzip -dc ${manual} OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
if(NOT page MATCHES "^\\.TH PIECEWISE 1 [0-9-]+ \"piecewise ${VERSION}\"")
  message(FATAL_ERROR "${manual} does not carry the version ${VERSION}")
endif()
foreach(document copyright changelog.gz)
  if(NOT EXISTS ${PREFIX}/share/doc/piecewise/${document})
    message(FATAL_ERROR "share/doc/piecewise/${document} is not installed")
  endif()
endforeach()
