# The forecast printout of a year with every section: laid out and every page drawn,
# under 1 s. Headless.
if(TARGET kz_print AND TARGET kz_chart_test_support)
  add_executable(kz_forecast_print_bench ${CMAKE_CURRENT_LIST_DIR}/ForecastPrintBench.cpp
                                         ${CMAKE_SOURCE_DIR}/tests/panes/PaneTestSupport.cpp)
  target_link_libraries(kz_forecast_print_bench PRIVATE kz_print kz_chart_test_support benchmark::benchmark)
  target_include_directories(kz_forecast_print_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics
                             ${CMAKE_SOURCE_DIR}/tests/panes
                             ${CMAKE_SOURCE_DIR}/tests/print)
  add_dependencies(kz_forecast_print_bench kz_glyphwerk_font)
endif()
