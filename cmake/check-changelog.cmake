# cmake -DCHANGELOG=<file> -DVERSION=<x.y.z> -P check-changelog.cmake
# Fails unless the changelog has an entry for the version, dated:
#   ## [x.y.z] - YYYY-MM-DD
if(NOT EXISTS "${CHANGELOG}")
  message(FATAL_ERROR "no changelog at ${CHANGELOG}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/changelog-entry.cmake)
find_changelog_entry("${CHANGELOG}" "${VERSION}" entry_date entry_line)
if(entry_date STREQUAL "")
  message(FATAL_ERROR "no entry for version ${VERSION} in ${CHANGELOG} "
    "(a heading \"## [${VERSION}] - YYYY-MM-DD\"): write it before the release")
endif()
