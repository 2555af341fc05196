# The release (cmake --workflow --preset dist): every package of this commit
# (.deb, .rpm and .tar.gz for Linux x86-64 and ARM64, .zip for Windows) and
# the web page in build/packages, with SHA256SUMS beside them. It refuses a changelog
# without an entry for the version and a work tree with changes that are not
# committed, whose packages would pass for the commit's.
#   cmake -DSOURCE_DIR=<dir> -DVERSION=<x.y.z> -P dist.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${SOURCE_DIR}/CHANGELOG.md -DVERSION=${VERSION}
  -P ${CMAKE_CURRENT_LIST_DIR}/check-changelog.cmake RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "no release of ${VERSION} without its changelog entry")
endif()

find_package(Git REQUIRED)
execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE changes RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE_DIR} is not a git work tree: a release is built from a commit")
endif()
if(NOT changes STREQUAL "")
  message(FATAL_ERROR "the work tree has changes that are not committed; commit or stash them first, "
    "since packages built from it would pass for the commit's:\n${changes}")
endif()

set(packages_dir ${SOURCE_DIR}/build/packages)
file(REMOVE_RECURSE ${packages_dir})
# The web page first: every package holds it.
foreach(preset web package-linux package-linux-arm64 package-windows)
  message(STATUS "dist: ${preset}")
  # The inner builds must not take this build's make job server for theirs.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
      ${CMAKE_COMMAND} --workflow --preset ${preset}
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dist: cmake --workflow --preset ${preset} failed (${status}); run it alone to see why")
  endif()
endforeach()

# The page also stands alone beside the packages, for those who want only it.
file(COPY ${SOURCE_DIR}/build/web/mess2pelagon.html DESTINATION ${packages_dir})
file(GLOB packages RELATIVE ${packages_dir} ${packages_dir}/*.deb ${packages_dir}/*.rpm ${packages_dir}/*.tar.gz
  ${packages_dir}/*.zip ${packages_dir}/*.html)
list(SORT packages)
list(LENGTH packages count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "dist: expected 7 packages and the page in ${packages_dir}, found ${count}: ${packages}")
endif()

# One version everywhere: project(VERSION), the changelog's entry, each RPM
# and the AppStream release (with the entry's date).
include(${CMAKE_CURRENT_LIST_DIR}/changelog-entry.cmake)
find_changelog_entry(${SOURCE_DIR}/CHANGELOG.md ${VERSION} release_date release_line)
foreach(package IN LISTS packages)
  if(package MATCHES "\\.rpm$")
    execute_process(COMMAND rpm -qp --qf "%{VERSION}" ${packages_dir}/${package} OUTPUT_VARIABLE rpm_version)
    if(NOT rpm_version STREQUAL VERSION)
      message(FATAL_ERROR "dist: ${package} has version ${rpm_version}, ${SOURCE_DIR}/CMakeLists.txt's project() "
        "${VERSION}: rebuild it from ${SOURCE_DIR}/packaging/mess2pelagon.rpm-recipe.in")
    endif()
  elseif(package MATCHES "_amd64\\.deb$")
    execute_process(COMMAND dpkg-deb --fsys-tarfile ${packages_dir}/${package}
      COMMAND tar -xOf - --wildcards "./usr/share/metainfo/*.metainfo.xml" OUTPUT_VARIABLE metainfo)
    if(NOT metainfo MATCHES "<release version=\"${VERSION}\" date=\"${release_date}\"/>")
      message(FATAL_ERROR "dist: the AppStream release in ${package} is not ${VERSION} of ${release_date} "
        "(${SOURCE_DIR}/CHANGELOG.md:${release_line}); mend ${SOURCE_DIR}/packaging/mess2pelagon.metainfo.xml.in")
    endif()
  endif()
endforeach()
set(sums "")
foreach(package IN LISTS packages)
  file(SHA256 ${packages_dir}/${package} sum)
  string(APPEND sums "${sum}  ${package}\n")
endforeach()
file(WRITE ${packages_dir}/SHA256SUMS "${sums}")
message(STATUS "dist: the packages of ${VERSION}, the page and SHA256SUMS in ${packages_dir}")
