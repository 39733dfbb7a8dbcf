# A full Radix interpretation export read from a text database that holds every text of
# the chart, under 50 ms. Headless.
if(TARGET kz_texts AND TARGET kz_chart_test_support)
  add_executable(kz_texts_bench ${CMAKE_CURRENT_LIST_DIR}/TextsBench.cpp)
  target_link_libraries(kz_texts_bench PRIVATE kz_texts kz_chart_test_support benchmark::benchmark)
endif()
