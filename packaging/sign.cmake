# Signs the release in DIST with the OpenPGP key KEY (a fingerprint, or
# whatever gpg's --local-user takes), through gpg's agent: a detached,
# ASCII-armoured signature beside SHA256SUMS, which vouches for every
# artifact by its sum, and beside the source tarball, TARBALL, which
# Debian's uscan and rpm's %gpgverify check by itself. Without a key it
# says plainly that the release is unsigned. Included by dist.cmake, or
# run on its own.
# Usage: cmake -D DIST=... -D TARBALL=... [-D KEY=...] -P sign.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT KEY)
  message(STATUS "The release is unsigned: no signing key is named (PIECEWISE_SIGNING_KEY)")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/require_program.cmake)
require_program(GPG gpg)
get_filename_component(tarball_name ${TARBALL} NAME)
foreach(file SHA256SUMS ${tarball_name})
  execute_process(
    COMMAND ${GPG} --batch --yes --local-user ${KEY} --armor --detach-sign --output
            ${DIST}/${file}.asc ${DIST}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "Signed SHA256SUMS and ${tarball_name} with ${KEY}: SHA256SUMS.asc and "
               "${tarball_name}.asc")
