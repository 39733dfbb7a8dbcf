# The steps over persons with 8, 20,000 (one group) and 200,000 (ten groups) persons in
# the persons database: a group opened in "Horoskop öffnen", the return to the dialog, a
# name's beginning typed there (also with 50,000 in one group), a chart opened, another
# person chosen in the chart toolbar. Targets: each within 1.5 times the figure with 8
# persons, none over 0.3 s with 200,000. Run under xvfb-run.
if(TARGET kz_app_gui AND TARGET kz_chart_test_support)
  add_executable(kz_persons_scale_bench ${CMAKE_CURRENT_LIST_DIR}/PersonsScaleBench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/graphics_gui/WxTestLoop.cpp
                 ${CMAKE_SOURCE_DIR}/tests/panes/StatisticPersons.cpp)
  target_include_directories(kz_persons_scale_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics_gui
                             ${CMAKE_SOURCE_DIR}/tests/panes)
  target_link_libraries(kz_persons_scale_bench PRIVATE kz_app_gui kz_chart_test_support benchmark::benchmark)
  target_compile_definitions(kz_persons_scale_bench PRIVATE KZ_PLACES_DB="${KZ_DATA_BUILD_DIR}/wOrte.mdb")
  add_dependencies(kz_persons_scale_bench kz_glyphwerk_font kz_initial_databases kz_places_db)
endif()
