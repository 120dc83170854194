# Finds PROGRAM, into VARIABLE, or stops the configuration naming the
# Debian package that has it, PACKAGE or else the one that .ci/packages
# --which names: a build or a check that cannot be made is none. The
# package is looked up whether or not the program is found, so that a
# tool the table lacks fails every configuration, not only the one that
# lacks the tool.
function(require_program variable program)
  set(package ${ARGV2})
  if(NOT package)
    execute_process(
      COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../.ci/packages --which ${program}
      OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE error
      RESULT_VARIABLE status)
    if(status)
      message(FATAL_ERROR "${error}")
    endif()
  endif()
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR "${program} is missing: install the Debian package ${package}")
  endif()
endfunction()

# require_program for each TOOL given, or TOOL:PACKAGE for a tool whose
# package another table names (the cross compilers').
function(require_tools)
  foreach(tool_and_package ${ARGN})
    string(REPLACE ":" ";" tool_and_package ${tool_and_package})
    list(GET tool_and_package 0 tool)
    string(MAKE_C_IDENTIFIER "${tool}_program" variable)
    require_program(${variable} ${tool_and_package})
  endforeach()
endfunction()
