# cmake -DBUILD_DIR=... -DPREFIX=... -DCHECK=... -DNEEDS=<files> -P InstallAndCheck.cmake
# In a build that did not make every installed program, says "not built"
# (which the test reports as skipped): an install of it could only fail.
foreach(needed IN LISTS NEEDS)
  if(NOT EXISTS "${needed}")
    message("not built: ${needed}")
    return()
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
execute_process(COMMAND ${CHECK} ${PREFIX} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "check-install ${PREFIX} failed: ${checked}")
endif()
