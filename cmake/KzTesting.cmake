include(GoogleTest)

# kz_add_display_run(test program [SCREEN WxHxD] [FOLDER dir] [ARGS ...] [ENV var=value ...])
# A command on an X server of its own (tests/with_xvfb.sh), so that window tests run side
# by side. A script or command is one test. A test program of ours becomes one test per
# case, named test.Suite.Case, each in a process of its own, so that no entry runs for
# minutes and the cases of one program spread over the machine's cores; a --gtest_filter
# among the ARGS chooses the cases. With FOLDER, each case gets its own settings file and
# shared-data folder below it, fresh at its start and removed when it passes
# (tests/in_case_folder.sh).
function(kz_add_display_run test program)
  cmake_parse_arguments(R "" "SCREEN;FOLDER" "ARGS;ENV" ${ARGN})
  if(NOT R_SCREEN)
    set(R_SCREEN 1280x1024x24)
  endif()
  if(NOT TARGET ${program})
    add_test(NAME ${test} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/with_xvfb.sh ${R_SCREEN} ${program} ${R_ARGS})
    set(env ${R_ENV})
    if(R_FOLDER)
      list(APPEND env "KAIROSCOPE_CONFIG=${R_FOLDER}/Kairoscope.ini" "KAIROSCOPE_COMMON_FILES=${R_FOLDER}")
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
    return()
  endif()
  set(filter "")
  set(args "")
  foreach(arg IN LISTS R_ARGS)
    if(arg MATCHES "^--gtest_filter=(.*)")
      set(filter "${CMAKE_MATCH_1}")
    else()
      string(APPEND args " \"${arg}\"")
    endif()
  endforeach()
  set(env "")
  foreach(var IN LISTS R_ENV)
    string(APPEND env " \"${var}\"")
  endforeach()
  set(cases_file ${CMAKE_CURRENT_BINARY_DIR}/${test}.cases)
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${program}> -D OUT=${cases_file}
            -D FILTER=${filter} -P ${CMAKE_SOURCE_DIR}/cmake/KzListCases.cmake
    VERBATIM)
  set(with_xvfb ${CMAKE_SOURCE_DIR}/tests/with_xvfb.sh)
  set(in_case_folder ${CMAKE_SOURCE_DIR}/tests/in_case_folder.sh)
  set(screen ${R_SCREEN})
  set(program $<TARGET_FILE:${program}>)
  set(folder "${R_FOLDER}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/KzDisplayCases.cmake.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${test}_cases.cmake.in @ONLY)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${test}_cases.cmake
                INPUT ${CMAKE_CURRENT_BINARY_DIR}/${test}_cases.cmake.in)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${test}_cases.cmake)
endfunction()

# kz_add_test_program(name SOURCES ... LIBS ...)
# A test program on the common test entry, for tests registered by the caller.
function(kz_add_test_program name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} kz_test_support GTest::gtest GTest::gmock)
  # A program that runs the toolkit's events waits as tests/support/WindowWait.h says.
  if(T_SOURCES MATCHES "WxTestLoop\\.cpp")
    target_link_libraries(${name} PRIVATE kz_test_window_support)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endfunction()

# kz_add_test(name SOURCES ... LIBS ... [DISPLAY] [FILTER gtest-filter] [FOLDER dir] [ENV var=value ...])
# Each GoogleTest case is a CTest test of its own; those that need a display run under an
# Xvfb of their own.
function(kz_add_test name)
  cmake_parse_arguments(T "DISPLAY" "FILTER;FOLDER" "SOURCES;LIBS;ENV" ${ARGN})
  kz_add_test_program(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS})
  set(env "KZ_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data" "LC_ALL=de_DE.UTF-8" ${T_ENV})
  if(T_DISPLAY)
    if(T_FOLDER)
      set(folder FOLDER ${T_FOLDER})
    endif()
    kz_add_display_run(${name} ${name} ${folder} ENV ${env})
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
                         PROPERTIES ENVIRONMENT "LC_ALL=de_DE.UTF-8" TIMEOUT 120
                         DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
