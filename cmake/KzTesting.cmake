include(GoogleTest)

# kz_add_test(name SOURCES ... LIBS ... [DISPLAY] [FILTER gtest-filter] [ENV var=value ...])
# Headless tests are split into one CTest test per GoogleTest case.
# Tests that need a display run as one CTest test under Xvfb.
function(kz_add_test name)
  cmake_parse_arguments(T "DISPLAY" "FILTER" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} kz_test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set(env "KZ_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data" "LC_ALL=de_DE.UTF-8" ${T_ENV})
  if(T_DISPLAY)
    add_test(NAME ${name}
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" $<TARGET_FILE:${name}>)
    # xvfb-run -a can pick the same free display for two tests started together.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600
                         RESOURCE_LOCK xvfb)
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
