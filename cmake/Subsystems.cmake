# Adds a subsystem folder; a folder that is missing or has no CMakeLists.txt
# is an error, never a silent skip.
function(quillaby_add_subsystem dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir}: no such subsystem (missing CMakeLists.txt)")
  endif()
  add_subdirectory(${dir})
endfunction()

# Adds every subfolder of the current folder, in name order. Each must have a
# CMakeLists.txt, except the folders named after DATA, which hold files only.
function(quillaby_add_subfolders)
  cmake_parse_arguments(F "" "" "DATA" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND NOT child IN_LIST F_DATA)
      quillaby_add_subsystem(${child})
    endif()
  endforeach()
endfunction()

# Leaves the current CMakeLists.txt, saying so at configure time, when one of
# the named targets is not part of this build (an optional part switched off,
# or an optional package missing):
#   quillaby_skip_without(<what needs them> TARGETS Editor Parlo)
# A macro, so that its return() leaves the calling file.
macro(quillaby_skip_without what)
  cmake_parse_arguments(_skip "" "" "TARGETS" ${ARGN})
  set(_skip_missing)
  foreach(_skip_target IN LISTS _skip_TARGETS)
    if(NOT TARGET ${_skip_target})
      list(APPEND _skip_missing ${_skip_target})
    endif()
  endforeach()
  if(_skip_missing)
    list(JOIN _skip_missing ", " _skip_missing)
    message(STATUS "${what}: skipped, this build has no ${_skip_missing}")
    return()
  endif()
endmacro()

# Links a GoogleTest executable and registers its tests with CTest.
# The listing runs without an X server: GUI test mains return before wx starts
# when asked for --gtest_list_tests.
function(quillaby_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 300 ${T_PROPERTIES})
  # A build of only some targets lists this one's stand-in test
  # "<name>_NOT_BUILT" as disabled rather than failed, so that ctest runs what
  # was built and says what was not. This file is read after GoogleTest's own.
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_when_not_built.cmake
       CONTENT "if(NOT EXISTS \"$<TARGET_FILE:${name}>\")\n  set_tests_properties(${name}_NOT_BUILT PROPERTIES DISABLED TRUE)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_when_not_built.cmake)
endfunction()

# Registers a test that runs one program of the build, or, in a build that did
# not make that program, is reported as skipped rather than failed:
#   quillaby_add_program_test(<test> PROGRAM <target> [ARGS ...])
function(quillaby_add_program_test test)
  cmake_parse_arguments(P "" "PROGRAM" "ARGS" ${ARGN})
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${P_PROGRAM}>" "-DARGS=${P_ARGS}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/RunIfBuilt.cmake)
  set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "^not built: ")
endfunction()
