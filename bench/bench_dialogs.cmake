# The person and place dialogs over the real places database: a page of the paged place
# list (target under 5 ms) and the new/edit chart dialog ready with a person loaded
# (target under 100 ms; needs a display, run it under xvfb-run).
if(TARGET kz_dialogs)
  add_executable(kz_dialogs_bench ${CMAKE_CURRENT_LIST_DIR}/DialogsBench.cpp)
  target_link_libraries(kz_dialogs_bench PRIVATE kz_dialogs benchmark::benchmark)
  target_compile_definitions(kz_dialogs_bench PRIVATE KZ_PLACES_DB="${KZ_DATA_BUILD_DIR}/wOrte.mdb")
  if(TARGET kz_places_db)
    add_dependencies(kz_dialogs_bench kz_places_db)
  endif()
endif()
