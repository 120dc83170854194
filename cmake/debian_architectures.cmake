# Reads the table of the Debian architectures, debian_architectures.txt,
# in the project and in a script alike: debian_architectures, their names
# in its order; debian_tarball_architectures, those whose Linux tarball the
# release ships; and for each ARCH debian_ARCH_processor,
# debian_ARCH_triplet, debian_ARCH_qemu and debian_ARCH_description (empty
# for -).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian_architectures.txt debian_rows REGEX "^[^#]")
set(debian_architectures)
set(debian_tarball_architectures)
foreach(row ${debian_rows})
  if(NOT row MATCHES "^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+) +(yes|no) +(.+)$")
    message(FATAL_ERROR "debian_architectures.txt: not a row of its six columns: \"${row}\"")
  endif()
  set(architecture ${CMAKE_MATCH_1})
  list(APPEND debian_architectures ${architecture})
  set(debian_${architecture}_processor ${CMAKE_MATCH_2})
  set(debian_${architecture}_triplet ${CMAKE_MATCH_3})
  set(debian_${architecture}_qemu ${CMAKE_MATCH_4})
  if(CMAKE_MATCH_5 STREQUAL "yes")
    list(APPEND debian_tarball_architectures ${architecture})
  endif()
  set(debian_${architecture}_description "${CMAKE_MATCH_6}")
  if(CMAKE_MATCH_6 STREQUAL "-")
    set(debian_${architecture}_description "")
  endif()
endforeach()
