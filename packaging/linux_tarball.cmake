# The program for any Linux: piecewise-<version>-linux-<processor>.tar.gz,
# one top folder of that name with the program linked statically (a static
# PIE, hardened as every build is), its manual page, README.md, NEWS.md and
# LICENSE. Included by dist.cmake, which gives it the release_tarball
# function.

# The system a configured build TREE is for: CMAKE_SYSTEM_NAME and
# CMAKE_SYSTEM_PROCESSOR in the caller's scope, read off the tree's
# CMakeSystem.cmake rather than included, as that would include the
# toolchain file, which needs the tree's cache.
macro(read_build_system tree)
  file(GLOB build_system ${tree}/CMakeFiles/*/CMakeSystem.cmake)
  foreach(variable CMAKE_SYSTEM_NAME CMAKE_SYSTEM_PROCESSOR)
    file(STRINGS ${build_system} line REGEX "^set\\(${variable} \"")
    string(REGEX REPLACE "^set\\(${variable} \"([^\"]*)\"\\)$" "\\1" ${variable} "${line}")
  endforeach()
endmacro()

# The tarball of the configured build TREE of PRESET, a Linux one, into
# DIST: the tree linked statically, built, and installed stripped into a
# scratch prefix.
function(linux_tarball tree preset)
  run(${CMAKE_COMMAND} -D PIECEWISE_STATIC=ON ${tree})
  run(${CMAKE_COMMAND} --build ${tree})
  release_artifact(name preset:${preset} ${VERSION})
  string(REGEX REPLACE "\\.tar\\.gz$" "" top ${name})
  set(staged ${tree}/linux-tarball)
  file(REMOVE_RECURSE ${staged})
  run(${CMAKE_COMMAND} --install ${tree} --strip --prefix ${staged}/installed)
  file(COPY ${staged}/installed/bin/piecewise ${tree}/piecewise.1 ${SOURCE}/README.md
            ${SOURCE}/NEWS.md ${SOURCE}/LICENSE DESTINATION ${staged}/files)
  release_tarball(${DIST}/${name} ${staged}/files piecewise piecewise.1 README.md
                  NEWS.md LICENSE)
endfunction()
