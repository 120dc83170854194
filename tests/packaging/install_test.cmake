# Installs the build in BUILD under PREFIX, as upstream installs: exactly
# the program, its manual page uncompressed, and README.md, NEWS.md and
# LICENSE of SOURCE, byte for byte, in no distribution's own format. Then
# checks that the installed program does what the build's own, BUILT, does
# (same_as_built.sh) and reads the installed manual page.
# Usage: cmake -D BUILD=... -D BUILT=... -D PREFIX=... -D VERSION=...
#              -D SOURCE=... -P install_test.cmake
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

execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/same_as_built.sh ${BUILT} ${PREFIX}.runs
                        ${PREFIX}/bin/piecewise COMMAND_ERROR_IS_FATAL ANY)

set(manual ${PREFIX}/share/man/man1/piecewise.1)
file(READ ${manual} page)
if(NOT page MATCHES "^\\.TH PIECEWISE 1 [0-9-]+ \"piecewise ${VERSION}\"")
  message(FATAL_ERROR "${manual} does not carry the version ${VERSION}")
endif()
