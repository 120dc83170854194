# Writes cmake/presets/debian_architectures.json, which CMakePresets.json
# includes: the configure, build, test and workflow presets of each row of
# cmake/debian_architectures.txt, named after it, each inheriting what they
# have alike from the hidden bases of bases.json beside it (which an
# included file's presets must include to inherit). With -D CHECK=ON it writes nothing, and fails where the
# file is not what it would write (a test of the dev workflow's).
# Usage: cmake [-D CHECK=ON] -P cmake/write_debian_presets.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)

set(configure)
set(build)
set(test)
set(workflow)
foreach(architecture ${debian_architectures})
  set(name ${architecture})
  if(debian_${architecture}_description)
    string(APPEND name " (${debian_${architecture}_description})")
  endif()
  set(quoted "\"${architecture}\"")
  list(APPEND configure "    {
      \"name\": ${quoted},
      \"displayName\": \"${name} build with Debian's cross g++, the behaviour suite run under qemu-user\",
      \"inherits\": \"debian-cross\",
      \"cacheVariables\": {\"PIECEWISE_DEBIAN_ARCH\": ${quoted}}
    }")
  list(APPEND build "    {\"name\": ${quoted}, \"configurePreset\": ${quoted}}")
  list(APPEND test "    {\"name\": ${quoted}, \"inherits\": \"base\", \"configurePreset\": ${quoted}}")
  list(APPEND workflow "    {
      \"name\": ${quoted},
      \"steps\": [
        {\"type\": \"configure\", \"name\": ${quoted}},
        {\"type\": \"build\", \"name\": ${quoted}},
        {\"type\": \"test\", \"name\": ${quoted}}
      ]
    }")
endforeach()
foreach(kind configure build test workflow)
  list(JOIN ${kind} ",\n" ${kind})
endforeach()
set(presets "{
  \"version\": 6,
  \"include\": [\"bases.json\"],
  \"configurePresets\": [
${configure}
  ],
  \"buildPresets\": [
${build}
  ],
  \"testPresets\": [
${test}
  ],
  \"workflowPresets\": [
${workflow}
  ]
}
")

set(file ${CMAKE_CURRENT_LIST_DIR}/presets/debian_architectures.json)
if(CHECK)
  file(READ ${file} written)
  if(NOT written STREQUAL presets)
    message(FATAL_ERROR "cmake/presets/debian_architectures.json is not written from "
                        "cmake/debian_architectures.txt: run cmake -P cmake/write_debian_presets.cmake")
  endif()
else()
  file(WRITE ${file} "${presets}")
endif()
