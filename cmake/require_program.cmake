# Finds PROGRAM, into VARIABLE, or stops the configuration naming the
# Debian package that has it: a build or a check that cannot be made is
# none.
function(require_program variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR "${program} is missing: install the Debian package ${package}")
  endif()
endfunction()

# require_program for each TOOL:PACKAGE given.
function(require_tools)
  foreach(tool_and_package ${ARGN})
    string(REPLACE ":" ";" tool_and_package ${tool_and_package})
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 package)
    string(MAKE_C_IDENTIFIER "${tool}_program" variable)
    require_program(${variable} ${tool} ${package})
  endforeach()
endfunction()
