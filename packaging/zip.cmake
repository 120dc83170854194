# The program's ZIPs for Windows and for WebAssembly, made by cpack, each
# unpacking into one folder named after it. Included from the top of the
# project, where cpack reads its settings.

if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
  # Every time stamp in a package is the release date's, unless the caller
  # sets SOURCE_DATE_EPOCH.
  set(CPACK_PIECEWISE_SOURCE_DATE_EPOCH ${PIECEWISE_SOURCE_DATE_EPOCH})
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
  set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
  set(CPACK_STRIP_FILES ON)
  set(CPACK_GENERATOR ZIP)
  if(WIN32)
    release_artifact(zip preset:windows ${PROJECT_VERSION})
  else()
    release_artifact(zip preset:wasm ${PROJECT_VERSION})
  endif()
  string(REGEX REPLACE "\\.zip$" "" CPACK_PACKAGE_FILE_NAME ${zip})
  include(CPack)
endif()
