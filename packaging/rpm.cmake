# The release's RPM and source RPM, as an RPM distribution builds them:
# rpmbuild -ta on the release's tarball, whose piecewise.spec is the recipe,
# with the suite in %check and a debuginfo package beside them. Debian has no
# database of the RPM build dependencies, hence --nodeps. The build time,
# host and time stamps come from EPOCH (see piecewise.spec).
# Included by dist.cmake once the tarball is in DIST; TARBALL names it.
set(rpm_top ${BUILD}/rpmbuild)
file(REMOVE_RECURSE ${rpm_top})
execute_process(
  COMMAND env SOURCE_DATE_EPOCH=${EPOCH} rpmbuild -ta --nodeps --define "_topdir ${rpm_top}"
          ${TARBALL}
  OUTPUT_FILE ${rpm_top}.log ERROR_FILE ${rpm_top}.log RESULT_VARIABLE rpmbuild_status)
if(NOT rpmbuild_status EQUAL 0)
  message(FATAL_ERROR "rpmbuild -ta failed (${rpmbuild_status}): see ${rpm_top}.log")
endif()
file(GLOB rpms ${rpm_top}/SRPMS/*.src.rpm ${rpm_top}/RPMS/*/piecewise-${VERSION}-*.rpm)
list(FILTER rpms EXCLUDE REGEX "-debuginfo-")
file(COPY ${rpms} DESTINATION ${DIST})
