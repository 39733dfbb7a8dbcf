# The data pane's factor tree and weightings for a Synastrie with all aspects, under
# 20 ms together. Headless.
if(TARGET kz_panes AND TARGET kz_chart_test_support)
  add_executable(kz_panes_bench ${CMAKE_CURRENT_LIST_DIR}/PanesBench.cpp)
  target_link_libraries(kz_panes_bench PRIVATE kz_panes kz_chart_test_support benchmark::benchmark)
  target_include_directories(kz_panes_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics)
endif()

# A year's forecast list computed by the transit engine and laid out, under 50 ms.
if(TARGET kz_panes AND TARGET kz_chart_test_support)
  add_executable(kz_forecast_bench ${CMAKE_CURRENT_LIST_DIR}/ForecastBench.cpp)
  target_link_libraries(kz_forecast_bench PRIVATE kz_panes kz_chart_test_support benchmark::benchmark)
  target_include_directories(kz_forecast_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics)
endif()
