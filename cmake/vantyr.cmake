# Shared helpers for the project's targets.

# A shared library that ships in bundle/lib.
function(vantyr_bundle_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${VANTYR_BUNDLE_LIB_DIR}
    CXX_VISIBILITY_PRESET default)
  install(TARGETS ${target} LIBRARY DESTINATION ${VANTYR_INSTALL_BUNDLE_DIR}/lib)
endfunction()

# The GoogleTest program of one test folder, linked with LIBS. Each of its sources is one CTest
# entry, PREFIX_<file name>, that runs only that file's tests (test_main's --test_file), so every
# file's tests keep a process of their own and CTest runs as many at once as there are files.
# Every source sees tests/support/printers.h first, so a failure prints the records it compares
# by their fields, the same way in every source of the program.
function(vantyr_test name)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock test_support_main)
  target_compile_options(${name} PRIVATE "SHELL:-include ${VANTYR_TEST_PRINTERS}")
  foreach(source ${T_SOURCES})
    get_filename_component(file ${source} NAME)
    get_filename_component(stem ${source} NAME_WE)
    add_test(NAME ${T_PREFIX}_${stem} COMMAND ${name} --test_file=${file})
    set_tests_properties(${T_PREFIX}_${stem} PROPERTIES
      ENVIRONMENT "VANTYR_SOURCE_DIR=${CMAKE_SOURCE_DIR};VANTYR_BUNDLE_DIR=${VANTYR_BUNDLE_DIR}"
      TIMEOUT 300)
    if(T_LABELS)
      set_tests_properties(${T_PREFIX}_${stem} PROPERTIES LABELS "${T_LABELS}")
    endif()
  endforeach()
endfunction()
