# Printing a Radix with all sections and texts: the page layout and the whole PDF file.
# Target: under 1 s for the PDF. Run under xvfb-run.
if(TARGET kz_app_gui AND TARGET kz_chart_test_support)
  add_executable(kz_print_bench ${CMAKE_CURRENT_LIST_DIR}/PrintBench.cpp
                 ${CMAKE_SOURCE_DIR}/tests/graphics_gui/WxTestLoop.cpp)
  target_include_directories(kz_print_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics_gui)
  target_link_libraries(kz_print_bench PRIVATE kz_app_gui kz_chart_test_support benchmark::benchmark)
  add_dependencies(kz_print_bench kz_glyphwerk_font kz_initial_databases kz_places_db)
endif()
