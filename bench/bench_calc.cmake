# The chart calculator against the same library calls made directly.
add_executable(kz_calc_bench ${CMAKE_CURRENT_LIST_DIR}/CalcBench.cpp)
target_link_libraries(kz_calc_bench PRIVATE kz_calc benchmark::benchmark)
