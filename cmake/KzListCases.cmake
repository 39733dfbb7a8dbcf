# Run after a window test program is built: writes the full names of its test cases, one
# per line, into OUT, so that each case becomes a test of its own (see KzTesting.cmake).
# Variables: PROGRAM, OUT, FILTER (a gtest filter, may be empty).
set(args --gtest_list_tests)
if(FILTER)
  list(APPEND args "--gtest_filter=${FILTER}")
endif()
# Listing starts no window, so no display is needed.
execute_process(COMMAND "${PROGRAM}" ${args}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its tests (status ${status})")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases "")
set(suite "")
foreach(line IN LISTS lines)
  # "Suite.  # TypeParam = ..." or "  Case  # GetParam() = ...": the comment is not a name.
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX REPLACE "[ \t]+$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^[ \t]")
    string(STRIP "${line}" name)
    string(APPEND cases "${suite}${name}\n")
  else()
    set(suite "${line}")
  endif()
endforeach()
# Written only when the cases changed, so that ctest's files stay as they were otherwise.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL cases)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${cases}")
