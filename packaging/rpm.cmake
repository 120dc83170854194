# The release's RPM and source RPM, as an RPM distribution builds them:
# rpmbuild -ta on the release's tarball, which carries the RPM recipe,
# with the suite in %check and a debuginfo package beside them. Debian has no
# database of the RPM build dependencies, hence --nodeps.
#
# What the release asks of rpmbuild beyond the recipe is said here, as
# --define: the build time, the host and every file's time stamp from EPOCH,
# the same wherever it is built; and a debuginfo package, which Fedora's
# rpm makes by itself and Debian's does not, holding the build-id links as
# Fedora's does, with the documents' folders named as Fedora names them.
# Debian's brp-compress is a bash script that says /bin/sh: bash runs it.
# Included by dist.cmake once the tarball is in DIST; TARBALL names it, and
# CHECK off leaves %check out.
#
# The source RPM keeps the recipe as rpmbuild expanded it, paths and -j
# included, and the build ID hashes the paths of the build: so rpmbuild runs
# where RPM distributions run it, in a folder of one name, here
# ${BUILD}/rpmbuild seen as /mnt in a mount namespace of its own, and the
# jobs are the shell's $(nproc), which the recipe keeps as it is.
set(rpm_top ${BUILD}/rpmbuild)
set(rpm_fixed_top /mnt)
file(REMOVE_RECURSE ${rpm_top})
file(MAKE_DIRECTORY ${rpm_top}/SOURCES)
file(COPY ${TARBALL} DESTINATION ${rpm_top}/SOURCES FILE_PERMISSIONS OWNER_READ OWNER_WRITE
                                                              GROUP_READ WORLD_READ)
get_filename_component(tarball_name ${TARBALL} NAME)
set(rpm_check)
if(NOT CHECK)
  set(rpm_check --nocheck)
endif()
# rpm 4.20 on adds the debuginfo package itself where debug packages are
# enabled; before, a distribution's %install added it, as Fedora's
# redhat-rpm-config defined it.
set(debug_package)
execute_process(COMMAND rpmbuild --version OUTPUT_VARIABLE rpm_version COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" rpm_version "${rpm_version}")
if(rpm_version VERSION_LESS 4.20)
  set(debug_package
      --define "install %{?_enable_debug_packages:%{?buildsubdir:%{debug_package}}}\\\n%%install\\\n%{nil}")
endif()
# Root needs no user namespace, which a chroot refuses.
set(unshare unshare --mount)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid EQUAL 0)
  list(APPEND unshare --map-root-user)
endif()
execute_process(
  COMMAND
    ${unshare} sh -c "umask 022 && mount --bind \"$1\" \"$2\" && shift 2 && exec \"$@\"" sh
    ${rpm_top} ${rpm_fixed_top} env SOURCE_DATE_EPOCH=${EPOCH} rpmbuild -ta --nodeps ${rpm_check}
    --define "_topdir ${rpm_fixed_top}" --define "_smp_mflags -j$(nproc)"
    --define "use_source_date_epoch_as_buildtime 1" --define "clamp_mtime_to_source_date_epoch 1"
    --define "_buildhost reproducible" --define "_enable_debug_packages 1" ${debug_package}
    --define "_build_id_links alldebug" --define "_docdir_fmt %{NAME}"
    --define "__brp_compress bash %{_rpmconfigdir}/brp-compress %{?_prefix}"
    ${rpm_fixed_top}/SOURCES/${tarball_name}
  OUTPUT_FILE ${rpm_top}.log ERROR_FILE ${rpm_top}.log RESULT_VARIABLE rpmbuild_status)
if(NOT rpmbuild_status EQUAL 0)
  message(FATAL_ERROR "rpmbuild -ta failed (${rpmbuild_status}): see ${rpm_top}.log")
endif()
release_artifact(rpm rpm ${VERSION})
release_artifact(srpm srpm ${VERSION})
file(COPY ${rpm_top}/RPMS/x86_64/${rpm} ${rpm_top}/SRPMS/${srpm} DESTINATION ${DIST})
