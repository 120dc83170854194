# MPFR, the correctly rounded reference that the tests and tools check the
# program's cosine and powers against; never linked into the program.
# Defines the target mpfr where the library is found.
if(NOT TARGET mpfr)
  find_path(MPFR_INCLUDE_DIR mpfr.h)
  find_library(MPFR_LIBRARY mpfr)
  find_library(GMP_LIBRARY gmp)
  if(MPFR_INCLUDE_DIR AND MPFR_LIBRARY AND GMP_LIBRARY)
    add_library(mpfr INTERFACE IMPORTED)
    target_include_directories(mpfr INTERFACE ${MPFR_INCLUDE_DIR})
    target_link_libraries(mpfr INTERFACE ${MPFR_LIBRARY} ${GMP_LIBRARY})
  endif()
endif()
