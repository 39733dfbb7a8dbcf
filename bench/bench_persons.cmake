# Storing one imported person into a persons database of 50,000: well under 5 ms.
add_executable(kz_persons_bench ${CMAKE_CURRENT_LIST_DIR}/PersonsBench.cpp)
target_link_libraries(kz_persons_bench PRIVATE kz_data benchmark::benchmark)
