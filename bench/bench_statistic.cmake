# The statistics search over 10,000 generated persons (the generator of the pane tests):
# target under a second, progress counted.
add_executable(kz_statistic_bench ${CMAKE_CURRENT_LIST_DIR}/StatisticBench.cpp
               ${CMAKE_SOURCE_DIR}/tests/panes/StatisticPersons.cpp)
target_include_directories(kz_statistic_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/panes)
target_link_libraries(kz_statistic_bench PRIVATE kz_panes benchmark::benchmark)
target_compile_definitions(kz_statistic_bench PRIVATE KZ_PLACES_DB="${KZ_DATA_BUILD_DIR}/wOrte.mdb")
if(TARGET kz_places_db)
  add_dependencies(kz_statistic_bench kz_places_db)
endif()
