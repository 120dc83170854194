# Checks that web/screenshot.png shows what the program still writes:
# RECORD, which the screenshot target writes beside it, holds the input it
# was made from and the output, standard error and status that the page
# showed; PROGRAM is run on that input again.
# Usage: cmake -D PROGRAM=... -D RECORD=... -D WORK=... -P screenshot_test.cmake
file(READ ${RECORD} record)
foreach(field input output errors status)
  string(JSON shown_${field} GET "${record}" ${field})
endforeach()
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/input "${shown_input}")
execute_process(
  COMMAND ${PROGRAM}
  INPUT_FILE ${WORK}/input
  OUTPUT_VARIABLE written_output
  ERROR_VARIABLE written_errors
  RESULT_VARIABLE written_status)

# TEXT with its bells and line feeds written as escapes, on one line.
function(escaped variable text)
  string(ASCII 7 bell)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "${bell}" "\\a" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

escaped(input "${shown_input}")
foreach(field output errors status)
  if(NOT written_${field} STREQUAL shown_${field})
    escaped(shown "${shown_${field}}")
    escaped(written "${written_${field}}")
    message(FATAL_ERROR "web/screenshot.png shows as the ${field} of ${PROGRAM} on "
                        "\"${input}\"\n  \"${shown}\"\nwhere it writes\n  \"${written}\"\n"
                        "Remake it: cmake --build --preset wasm --target screenshot")
  endif()
endforeach()
