# Runs the player headless on the tween scenarios' bundle with the virtual
# clock and a fresh home; passes when the driver reports every check passed.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DWORK=<scratch folder> -P RunTweenScenarios.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 100000
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(log MATCHES "tween check failed")
  message(FATAL_ERROR "a tween scenario check failed")
endif()
if(NOT log MATCHES "tween scenarios done: [0-9]+ checks, 0 failed")
  message(FATAL_ERROR "the tween scenarios did not run to their end")
endif()
if(log MATCHES "Exception")
  message(FATAL_ERROR "a script raised an exception")
endif()
