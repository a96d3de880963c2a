# Shared helpers for the project's targets.

# A shared library that ships in bundle/lib.
function(vantyr_bundle_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${VANTYR_BUNDLE_LIB_DIR}
    CXX_VISIBILITY_PRESET default)
  install(TARGETS ${target} LIBRARY DESTINATION lib)
endfunction()

# A GoogleTest program registered with CTest; extra arguments are the libraries it links.
function(vantyr_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock test_support_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "VANTYR_SOURCE_DIR=${CMAKE_SOURCE_DIR};VANTYR_BUNDLE_DIR=${VANTYR_BUNDLE_DIR}"
    TIMEOUT 300)
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
