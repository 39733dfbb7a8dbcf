# One step of a designer slider as the hand drags it: the planets page's size slider
# moves every body's glyph of a Synastrie, the picture is rebuilt and redrawn into a
# 1000 x 800 memory bitmap. Should stay under 16 ms so the chart follows the slider.
# Needs a display: run under xvfb-run.
if(TARGET kz_designer AND TARGET kz_graphics_gui)
  add_executable(kz_designer_bench ${CMAKE_CURRENT_LIST_DIR}/DesignerBench.cpp)
  target_link_libraries(kz_designer_bench PRIVATE kz_designer kz_graphics_gui
                        kz_chart_test_support benchmark::benchmark)
  target_include_directories(kz_designer_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/calc)
  add_dependencies(kz_designer_bench kz_glyphwerk_font)
endif()
