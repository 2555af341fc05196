# What a release build writes into its packages besides the program: the time
# stamp of every file and the version label. Both come from git, so that two
# builds of one commit give the same bytes wherever and whenever they run.

find_package(Git QUIET)

# SOURCE_DATE_EPOCH as the reproducible-builds convention has it: taken from
# the environment when set, else the last commit's time, else a fixed date
# (a source tree without git).
set(MESS2PELAGON_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(MESS2PELAGON_SOURCE_DATE_EPOCH STREQUAL "" AND GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE MESS2PELAGON_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT MESS2PELAGON_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(MESS2PELAGON_SOURCE_DATE_EPOCH 1767225600)  # 2026-01-01 00:00:00 UTC
endif()
# string(TIMESTAMP) reads it from here.
set(ENV{SOURCE_DATE_EPOCH} ${MESS2PELAGON_SOURCE_DATE_EPOCH})

# A work tree with changes that are not committed must never pass for the
# commit: its packages carry "+dirty" in their version.
set(MESS2PELAGON_PACKAGE_VERSION ${PROJECT_VERSION})
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE git_changes RESULT_VARIABLE git_status ERROR_QUIET)
  if(git_status EQUAL 0 AND NOT git_changes STREQUAL "")
    set(MESS2PELAGON_PACKAGE_VERSION ${PROJECT_VERSION}+dirty)
  endif()
endif()
# Written where the checks of the packages read it, so that the version is
# worked out here alone.
file(WRITE ${CMAKE_BINARY_DIR}/package-version.txt "${MESS2PELAGON_PACKAGE_VERSION}\n")
