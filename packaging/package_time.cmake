# Read by cpack: every time stamp in the package is the release date's,
# unless the caller sets SOURCE_DATE_EPOCH, so that the same sources give
# the same package, wherever and whenever they are built. A ZIP stores
# local times, so the zone is UTC whoever packs it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PIECEWISE_SOURCE_DATE_EPOCH})
endif()
set(ENV{TZ} UTC)
