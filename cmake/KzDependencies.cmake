# Finds the libraries the program stands on and wraps them as targets.
find_package(PkgConfig REQUIRED)

pkg_check_modules(SWE REQUIRED IMPORTED_TARGET swe)
add_library(kz::swe ALIAS PkgConfig::SWE)

pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
add_library(kz::sqlite ALIAS PkgConfig::SQLITE3)

pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
add_library(kz::icu ALIAS PkgConfig::ICU)

# wxWidgets: the headless cores link only wxBase (config files, strings);
# windows, fonts and bitmaps need the GTK core library.
find_program(WX_CONFIG wx-config REQUIRED)
# Both compile with the GUI declarations on (wx-config's base flags would set
# wxUSE_GUI=0, which clashes with every GUI target that links a headless library).
function(kz_wx_target name libs)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags core,base
                  OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${WX_CONFIG} --libs ${libs}
                  OUTPUT_VARIABLE ldflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
  add_library(${name} INTERFACE)
  target_compile_options(${name} INTERFACE ${cflags})
  target_link_libraries(${name} INTERFACE ${ldflags})
endfunction()
kz_wx_target(kz_wxbase base)
kz_wx_target(kz_wxgui core,base)
# Docking bars (wxAuiManager) for the window classes that need them.
kz_wx_target(kz_wxaui aui,core,base)
# The HTML views (tutorial, HTML text pages).
kz_wx_target(kz_wxhtml html,core,base)
# The rich-text window of text mode.
kz_wx_target(kz_wxrichtext richtext,html,xml,core,base)
add_library(kz::wxbase ALIAS kz_wxbase)
add_library(kz::wxgui ALIAS kz_wxgui)
add_library(kz::wxaui ALIAS kz_wxaui)
add_library(kz::wxhtml ALIAS kz_wxhtml)
add_library(kz::wxrichtext ALIAS kz_wxrichtext)

option(KZ_BUILD_TESTS "Build the tests" ON)
option(KZ_BUILD_BENCH "Build the benchmarks" ON)
if(KZ_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(KZ_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
