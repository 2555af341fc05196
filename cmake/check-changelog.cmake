# cmake -DCHANGELOG=<file> -DVERSION=<x.y.z> -P check-changelog.cmake
# Fails unless the changelog has an entry for the version, dated:
#   ## [x.y.z] - YYYY-MM-DD
if(NOT EXISTS "${CHANGELOG}")
  message(FATAL_ERROR "no changelog at ${CHANGELOG}")
endif()
file(STRINGS "${CHANGELOG}" headings REGEX "^## ")
string(REPLACE "." "\\." version_pattern "${VERSION}")
foreach(heading IN LISTS headings)
  if(heading MATCHES "^## \\[${version_pattern}\\] - [0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]$")
    return()
  endif()
endforeach()
message(FATAL_ERROR "no entry for version ${VERSION} in ${CHANGELOG} "
  "(a heading \"## [${VERSION}] - YYYY-MM-DD\"): write it before the release")
