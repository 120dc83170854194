# Finds PROGRAM, into VARIABLE, or stops the configuration naming the
# Debian package that has it: a build or a check that cannot be made is
# none.
function(require_program variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR "${program} is missing: install the Debian package ${package}")
  endif()
endfunction()
