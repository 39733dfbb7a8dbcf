include(GoogleTest)

# kz_add_display_run(test program SCREEN WxHxD [ARGS ...] [ENV var=value ...])
# One run of a command on an X server of its own (tests/with_xvfb.sh), so that window
# tests run side by side. The program is a target or a command.
function(kz_add_display_run test program)
  cmake_parse_arguments(R "" "SCREEN" "ARGS;ENV" ${ARGN})
  if(NOT R_SCREEN)
    set(R_SCREEN 1280x1024x24)
  endif()
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${test} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/with_xvfb.sh ${R_SCREEN} ${program} ${R_ARGS})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${R_ENV}" TIMEOUT 600)
endfunction()

# kz_add_test_program(name SOURCES ... LIBS ...)
# A test program on the common test entry, for tests registered by the caller.
function(kz_add_test_program name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} kz_test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endfunction()

# kz_add_test(name SOURCES ... LIBS ... [DISPLAY] [FILTER gtest-filter] [ENV var=value ...])
# Headless tests are split into one CTest test per GoogleTest case.
# Tests that need a display run as one CTest test under an Xvfb of their own.
function(kz_add_test name)
  cmake_parse_arguments(T "DISPLAY" "FILTER" "SOURCES;LIBS;ENV" ${ARGN})
  kz_add_test_program(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  set(env "KZ_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data" "LC_ALL=de_DE.UTF-8" ${T_ENV})
  if(T_DISPLAY)
    kz_add_display_run(${name} ${name} ENV ${env})
  else()
    if(NOT T_FILTER)
      set(T_FILTER "*")
    endif()
    # The discovered tests get their properties through several rounds of list splitting,
    # which keep only the first variable of an ENVIRONMENT list: the locale stays the one
    # property (so a second discovery of the same program may set another), the other
    # variables come as arguments of "cmake -E env".
    list(REMOVE_ITEM env "LC_ALL=de_DE.UTF-8")
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
    gtest_discover_tests(${name} TEST_FILTER "${T_FILTER}"
                         PROPERTIES ENVIRONMENT "LC_ALL=de_DE.UTF-8" TIMEOUT 600
                         DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
