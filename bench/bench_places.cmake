# Place lookups over the whole places database: the place chooser's search by name
# should take well under 5 ms.
add_executable(kz_places_bench ${CMAKE_CURRENT_LIST_DIR}/PlacesBench.cpp)
target_link_libraries(kz_places_bench PRIVATE kz_data benchmark::benchmark)
target_compile_definitions(kz_places_bench PRIVATE KZ_PLACES_DB="${KZ_DATA_BUILD_DIR}/wOrte.mdb")
if(TARGET kz_places_db)
  add_dependencies(kz_places_bench kz_places_db)
endif()
