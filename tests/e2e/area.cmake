# End-to-end: the built bundle started as a user starts it, seen through the accessibility tree
# and driven with real key and pointer events.
pkg_check_modules(ATSPI REQUIRED IMPORTED_TARGET atspi-2)
pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
if(NOT TARGET e2e_driver)
  add_library(e2e_driver STATIC e2e/desktop_user.cc e2e/user_desktop.cc e2e/streaming_market.cc)
  target_link_libraries(e2e_driver PUBLIC test_support app_core PkgConfig::ATSPI PkgConfig::XTST
    PkgConfig::X11)
  target_compile_definitions(e2e_driver PUBLIC
    VANTYR_E2E_PRELOAD="$<TARGET_FILE:e2e_test_network>"
    VANTYR_E2E_SCREENS_DIR="${CMAKE_BINARY_DIR}/e2e-screens")
  # Put into the shipped program by the walks only; links the program's own library so the
  # test network reaches the sessions it makes.
  add_library(e2e_test_network SHARED e2e/test_network_preload.cc support/fakes/test_network.cc)
  target_include_directories(e2e_test_network PRIVATE ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(e2e_test_network PRIVATE
    VANTYR_TEST_CERT_DIR="${CMAKE_BINARY_DIR}/test-certs")
  target_link_libraries(e2e_test_network PRIVATE app_library PkgConfig::SOUP PkgConfig::GIO)
endif()
set(area_libs e2e_driver)
# The walks stand in one folder per part of the program (account/, chart/, dashboard/,
# analytics/), each a program of its own that starts the bundle's desktop_host with the test
# network preloaded.
function(vantyr_walk_program program)
  add_dependencies(${program} desktop_host app_library native_plugins app_assets
    e2e_test_network test_certs)
endfunction()
