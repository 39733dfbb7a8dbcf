# A full Radix through the chart model against the bare library calls it needs at least.
add_executable(kz_chart_bench ${CMAKE_CURRENT_LIST_DIR}/ChartBench.cpp)
target_link_libraries(kz_chart_bench PRIVATE kz_calc benchmark::benchmark)
