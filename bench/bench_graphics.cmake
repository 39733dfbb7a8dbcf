# The chart picture: laying out a two-chart wheel's elements and redrawing them into a
# 1000 x 800 memory bitmap, which should stay under 8 ms for smooth dragging and
# zooming. Needs a display: run under xvfb-run.
if(TARGET kz_graphics_gui)
  add_executable(kz_graphics_bench ${CMAKE_CURRENT_LIST_DIR}/GraphicsBench.cpp)
  target_link_libraries(kz_graphics_bench PRIVATE kz_graphics_gui benchmark::benchmark)
  add_dependencies(kz_graphics_bench kz_glyphwerk_font)
endif()
