# Adds a subsystem folder when it has a CMakeLists.txt of its own.
function(quillaby_add_subsystem dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# Links a GoogleTest executable and registers its tests with CTest.
# The listing runs without an X server: GUI test mains return before wx starts
# when asked for --gtest_list_tests.
function(quillaby_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ${T_PROPERTIES})
endfunction()
