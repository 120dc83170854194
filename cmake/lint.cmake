# The static checks, each a test: clang-tidy and cppcheck over the program
# and the tests, clang-format over every source, mandoc over the manual.

require_program(CLANG_TIDY clang-tidy clang-tidy)
require_program(CPPCHECK cppcheck cppcheck)
require_program(CLANG_FORMAT clang-format clang-format)
require_program(MANDOC mandoc mandoc)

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
file(GLOB formatted_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.[ch]pp
     ${PROJECT_SOURCE_DIR}/tests/*.[ch]pp ${PROJECT_SOURCE_DIR}/tests/support/*.[ch]pp
     ${PROJECT_SOURCE_DIR}/fuzz/*.[ch]pp)

# A test for each file, so that they run side by side; each file takes the
# .clang-tidy nearest to it.
set(lint_tests Cppcheck ClangFormat ManualLint)
foreach(source ${checked_sources})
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
    -D PIECEWISE_VERSION="0" -D PIECEWISE_PATH="piecewise" ${checked_sources})
add_test(NAME ClangFormat COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
add_test(NAME ManualLint COMMAND ${MANDOC} -Tlint -W warning ${PROJECT_BINARY_DIR}/piecewise.1)
set_tests_properties(${lint_tests} PROPERTIES LABELS lint)
