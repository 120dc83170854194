# Configures and builds the program in WORK as a packager of DISTRIBUTION
# would who leaves the project's hardening on: with that distribution's
# flags (cmake/distribution_flags.cmake), which set _FORTIFY_SOURCE and
# the stack protector their own way, and PIECEWISE_HARDEN on. Neither
# CMake nor the compiler nor the linker may warn.
# Usage: cmake -D SOURCE=... -D WORK=... -D DISTRIBUTION=... -D CXX=...
#              -D GENERATOR=... -P hardened_distribution_build_test.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} --toolchain
          ${SOURCE}/cmake/distribution_flags.cmake -D PIECEWISE_DISTRIBUTION=${DISTRIBUTION}
          -D PIECEWISE_HARDEN=ON -D CMAKE_CXX_COMPILER=${CXX}
  OUTPUT_VARIABLE configured ERROR_VARIABLE configured RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "The configure failed:\n${configured}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target piecewise --parallel 2
                OUTPUT_VARIABLE built ERROR_VARIABLE built RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "The build failed:\n${built}")
endif()
string(REGEX MATCHALL "[^\n]*[Ww]arning[^\n]*" warnings "${configured}\n${built}")
if(warnings)
  list(JOIN warnings "\n" warnings)
  message(FATAL_ERROR "The ${DISTRIBUTION} flags with the project's hardening warn:\n${warnings}")
endif()
