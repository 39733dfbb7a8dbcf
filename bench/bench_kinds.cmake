# The transit engine over a year and the transit finder's far searches.
add_executable(kz_kinds_bench ${CMAKE_CURRENT_LIST_DIR}/KindsBench.cpp)
target_link_libraries(kz_kinds_bench PRIVATE kz_calc benchmark::benchmark)
