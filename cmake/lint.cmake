# The static checks, each a test: clang-tidy and cppcheck over the program
# and the tests, clang-format over every source, mandoc over the manual.
find_program(CLANG_TIDY clang-tidy REQUIRED)
find_program(CPPCHECK cppcheck REQUIRED)
find_program(CLANG_FORMAT clang-format REQUIRED)
find_program(MANDOC mandoc REQUIRED)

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
    ${CPPCHECK} --enable=warning,style,performance,portability --error-exitcode=1 --std=c++20
    --language=c++ --library=googletest --suppress=missingIncludeSystem
    --suppress=unusedStructMember:${PROJECT_SOURCE_DIR}/tests/*.cpp --inline-suppr --quiet
    -I ${PROJECT_SOURCE_DIR}/src -I ${PROJECT_SOURCE_DIR}/tests/support
    -D PIECEWISE_VERSION="0" -D PIECEWISE_PATH="piecewise" ${checked_sources})
add_test(NAME ClangFormat COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
add_test(NAME ManualLint COMMAND ${MANDOC} -Tlint -W warning ${PROJECT_BINARY_DIR}/piecewise.1)
set_tests_properties(${lint_tests} PROPERTIES LABELS lint)
