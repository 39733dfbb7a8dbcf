# The statistics search over 10,000 generated persons (the generator of the pane tests):
# target under a second, progress counted. Over 200,000 persons the search alone and the
# same search through the program's "Statistiker" bar, which needs a display (xvfb-run -a;
# without one only the search alone runs).
if(TARGET kz_app_gui AND TARGET kz_chart_test_support)
  add_executable(kz_statistic_bench ${CMAKE_CURRENT_LIST_DIR}/StatisticBench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/panes/StatisticPersons.cpp
                 ${CMAKE_SOURCE_DIR}/tests/graphics_gui/WxTestLoop.cpp
                 ${CMAKE_SOURCE_DIR}/tests/app_gui/XInputTestSupport.cpp)
  target_include_directories(kz_statistic_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/panes
                             ${CMAKE_SOURCE_DIR}/tests/graphics_gui ${CMAKE_SOURCE_DIR}/tests/app_gui)
  find_package(X11 REQUIRED)
  target_link_libraries(kz_statistic_bench PRIVATE kz_app_gui kz_chart_test_support X11::X11 benchmark::benchmark)
  target_compile_definitions(kz_statistic_bench PRIVATE KZ_PLACES_DB="${KZ_DATA_BUILD_DIR}/wOrte.mdb")
  add_dependencies(kz_statistic_bench kz_glyphwerk_font kz_initial_databases kz_places_db)
endif()
