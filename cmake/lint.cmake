# The static checks, each a test (label lint): clang-tidy and cppcheck over
# the program and the tests, clang-format over every source, mandoc over
# the manual, shellcheck over every shell script, and the Debian
# architectures' presets against their table.

require_program(CLANG_TIDY clang-tidy)
require_program(CPPCHECK cppcheck)
require_program(CLANG_FORMAT clang-format)
require_program(MANDOC mandoc)
require_program(SHELLCHECK shellcheck)

# From 2.11 on, cppcheck follows only so many branches unless told to
# follow them all, and its note that it stopped fails the test.
execute_process(COMMAND ${CPPCHECK} --version OUTPUT_VARIABLE cppcheck_version)
string(REGEX MATCH "[0-9]+(\\.[0-9]+)+" cppcheck_version "${cppcheck_version}")
set(cppcheck_level)
if(cppcheck_version VERSION_GREATER_EQUAL 2.11)
  set(cppcheck_level --check-level=exhaustive)
endif()

file(GLOB checked_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
# Windows' own sources need windows.h, which this build has not.
list(FILTER checked_sources EXCLUDE REGEX "_windows\\.cpp$")
# clang-tidy reads how each source is compiled: the tests' only where they
# are built.
set(tidied_sources ${checked_sources})
if(NOT BUILD_TESTING)
  list(FILTER tidied_sources INCLUDE REGEX "/src/")
endif()
file(GLOB formatted_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.[ch]pp
     ${PROJECT_SOURCE_DIR}/tests/*.[ch]pp ${PROJECT_SOURCE_DIR}/tests/support/*.[ch]pp
     ${PROJECT_SOURCE_DIR}/fuzz/*.[ch]pp ${PROJECT_SOURCE_DIR}/tools/*.[ch]pp)

# A test for each file, so that they run side by side; each file takes the
# .clang-tidy nearest to it.
set(lint_tests Cppcheck ClangFormat ManualLint DebianPresets)
foreach(source ${tidied_sources})
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
  add_test(NAME ClangTidy.${name} COMMAND ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet ${source})
  list(APPEND lint_tests ClangTidy.${name})
endforeach()
# The tests' table rows are read through templates (GoogleTest's, and the
# harness's PrintTo), which cppcheck does not follow into a member's use.
add_test(
  NAME Cppcheck
  COMMAND
    ${CPPCHECK} --enable=warning,style,performance,portability ${cppcheck_level}
    --error-exitcode=1 --std=c++20 --language=c++ --library=googletest
    --suppress=missingIncludeSystem
    --suppress=unusedStructMember:${PROJECT_SOURCE_DIR}/tests/*.cpp --inline-suppr --quiet
    -I ${PROJECT_SOURCE_DIR}/src -I ${PROJECT_SOURCE_DIR}/tests/support
    -D PIECEWISE_VERSION="0" ${checked_sources})
add_test(NAME ClangFormat COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
add_test(NAME ManualLint COMMAND ${MANDOC} -Tlint -W warning ${PROJECT_BINARY_DIR}/piecewise.1)
# The Debian architectures' presets, as their table would have them written.
add_test(NAME DebianPresets COMMAND ${CMAKE_COMMAND} -D CHECK=ON -P
                                    ${PROJECT_SOURCE_DIR}/cmake/write_debian_presets.cmake)

# Every shell script, known by its name or its first line, wherever it is
# but in what git ignores: the builds may hold whole systems, even a copy
# of this tree that another build is writing. A file at the top is itself
# alone, as a recursive glob of its name would find its namesakes there.
file(GLOB tops CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/*)
list(REMOVE_ITEM tops .git build fuzzing)
set(scripts)
foreach(top ${tops})
  set(files ${top})
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${top})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${top}/*)
  endif()
  list(FILTER files EXCLUDE REGEX "(^|/)(node_modules|__pycache__)/")
  foreach(file ${files})
    file(STRINGS ${PROJECT_SOURCE_DIR}/${file} first_line LIMIT_COUNT 1 LIMIT_INPUT 128)
    if(file MATCHES "\\.sh$" OR first_line MATCHES "^#!.*[/ ](ba|da)?sh( |$)")
      list(APPEND scripts ${file})
    endif()
  endforeach()
endforeach()
# What a script sources, it names relative to itself.
foreach(script ${scripts})
  add_test(NAME ShellCheck.${script} COMMAND ${SHELLCHECK} -x --source-path=SCRIPTDIR
                                              ${PROJECT_SOURCE_DIR}/${script})
  list(APPEND lint_tests ShellCheck.${script})
endforeach()

set_tests_properties(${lint_tests} PROPERTIES LABELS lint)
