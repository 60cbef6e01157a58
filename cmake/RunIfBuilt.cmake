# Runs PROGRAM with the list ARGS and fails when it fails; says "not built"
# (which the test reports as skipped) when a partial build did not make it.
#   cmake -DPROGRAM=<file> -DARGS=<a;b;...> -P RunIfBuilt.cmake
if(NOT EXISTS "${PROGRAM}")
  message("not built: ${PROGRAM}")
  return()
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}")
endif()
