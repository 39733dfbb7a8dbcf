# The program's start-up: from the application object to the shown main window (splash
# suppressed, bundled data, settings present), and on to the shown open-chart dialog.
# Targets: under 500 ms and under 700 ms. Needs a display: run under xvfb-run.
if(TARGET kz_app_gui)
  add_executable(kz_app_bench ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/graphics_gui/WxTestLoop.cpp)
  target_include_directories(kz_app_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics_gui)
  target_link_libraries(kz_app_bench PRIVATE kz_app_gui benchmark::benchmark)
  add_dependencies(kz_app_bench kz_glyphwerk_font kz_initial_databases kz_places_db)
endif()

# The chart window: open for a person with the first drawing, kind switches, a stepping
# tick, GIF export. Targets: under 50 ms per open, under 8 ms per switch, under 5 ms
# per tick. Run under xvfb-run.
if(TARGET kz_app_gui AND TARGET kz_chart_test_support)
  add_executable(kz_chartwin_bench ${CMAKE_CURRENT_LIST_DIR}/ChartWindowBench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/graphics_gui/WxTestLoop.cpp)
  target_include_directories(kz_chartwin_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics_gui)
  target_link_libraries(kz_chartwin_bench PRIVATE kz_app_gui kz_chart_test_support benchmark::benchmark)
  add_dependencies(kz_chartwin_bench kz_glyphwerk_font kz_initial_databases kz_places_db)
endif()

# The whole program's start-up to the shown open-chart dialog, measured from outside:
# the process started and the X server watched for the dialog's window. Target: under
# 250 ms; with generated persons databases of 8, 20,000 and 200,000 persons, within 1.5
# times the figure with 8 and under 0.3 s with 200,000. Run under xvfb-run.
if(TARGET Kairoscope40)
  find_package(X11 REQUIRED)
  # The user's routes through the whole program, from outside as well: the statistics
  # search from "Berechnen" and the long texts from the click until drawn. Targets: the
  # search within 1.5 times the search alone, the texts within 1 s.
  foreach(bench IN ITEMS kz_process_start_bench:ProcessStartBench kz_process_route_bench:ProcessRouteBench)
    string(REPLACE ":" ";" parts ${bench})
    list(GET parts 0 target)
    list(GET parts 1 source)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${source}.cpp
                   ${CMAKE_SOURCE_DIR}/tests/panes/StatisticPersons.cpp
                   ${CMAKE_SOURCE_DIR}/tests/app_gui/XInputTestSupport.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/panes ${CMAKE_SOURCE_DIR}/tests/app_gui)
    target_link_libraries(${target} PRIVATE kz_app_core X11::X11 benchmark::benchmark)
    target_compile_definitions(${target} PRIVATE KZ_PROGRAM="$<TARGET_FILE:Kairoscope40>"
                               KZ_PLACES_DB="${KZ_DATA_BUILD_DIR}/wOrte.mdb")
    add_dependencies(${target} Kairoscope40 kz_glyphwerk_font kz_initial_databases kz_places_db)
  endforeach()
endif()
