# Reading and writing an interpretation text of 200 KB as RTF: well under 20 ms each.
add_executable(kz_rtf_bench ${CMAKE_CURRENT_LIST_DIR}/RtfBench.cpp)
target_link_libraries(kz_rtf_bench PRIVATE kz_data benchmark::benchmark)
