# Set-up of the tests that need the tests' drivers: fails, saying how to
# install them, when they are not there.
#   cmake -DDRIVERS=FOLDER -P check-test-drivers.cmake
if(NOT EXISTS "${DRIVERS}/node_modules/.package-lock.json")
  message(FATAL_ERROR "the tests' drivers (ESLint, puppeteer-core, axe-core) are not installed in ${DRIVERS}: "
    "build the target test_drivers first (cmake --build --preset web-test)")
endif()
message(STATUS "the tests' drivers are installed in ${DRIVERS}")
