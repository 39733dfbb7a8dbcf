# A full Radix interpretation export read from a text database that holds every text of
# the chart, under 50 ms. Headless.
if(TARGET kz_texts AND TARGET kz_chart_test_support)
  add_executable(kz_texts_bench ${CMAKE_CURRENT_LIST_DIR}/TextsBench.cpp)
  target_link_libraries(kz_texts_bench PRIVATE kz_texts kz_chart_test_support benchmark::benchmark)
endif()

# A text of 200 KB opened in the text window and in the chart window's text mode, laid out
# and drawn: under 300 ms each. Needs a display: run under xvfb-run.
if(TARGET kz_app_gui AND TARGET kz_chart_test_support)
  add_executable(kz_text_window_bench ${CMAKE_CURRENT_LIST_DIR}/TextWindowBench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/graphics_gui/WxTestLoop.cpp)
  target_include_directories(kz_text_window_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics_gui)
  target_link_libraries(kz_text_window_bench PRIVATE kz_app_gui kz_chart_test_support benchmark::benchmark)
  add_dependencies(kz_text_window_bench kz_glyphwerk_font kz_initial_databases kz_places_db)
endif()
