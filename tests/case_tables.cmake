# The tables of cases that the core's tests and the web page's tests share
# (whole conversions, accounts, and the characters and bytes shown),
# compiled once for whichever build includes this: the native tests link
# them, the web build's JSON writer too.
add_library(case_tables STATIC ${CMAKE_CURRENT_LIST_DIR}/conversion_cases.cpp ${CMAKE_CURRENT_LIST_DIR}/account_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shown_bytes_cases.cpp)
target_include_directories(case_tables PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/src/account
  ${CMAKE_SOURCE_DIR}/src/core ${CMAKE_SOURCE_DIR}/src/platform ${CMAKE_SOURCE_DIR}/src/common)
