# Runs the player twice on the particles-in-the-world bundle for 150 frames
# of the virtual clock: both runs must log the same particle collision
# messages, equal to the checked-in log, and draw frame 150 as its golden
# image (the fountain's particles resting on the floor, the sprinkler's
# bouncing off the crate, the legacy renderer's modes 0, 1, 3 and 4).
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDEN=<png> -DEXPECTED=<log> -DWORK=<folder> -P RunParticlesWorld.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(logs "")
foreach(run 1 2)
  execute_process(
    COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home${run} --headless --clock virtual --frames 150
            --capture ${WORK}/frames${run}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 90)
  if(NOT status EQUAL 0)
    message("${output}${errors}")
    message(FATAL_ERROR "run ${run}: the player ended with status ${status}")
  endif()
  if("${output}${errors}" MATCHES "Couldn't load physics|Exception|missing!|Unable to find method")
    message("${output}${errors}")
    message(FATAL_ERROR "run ${run}: physics or a script failed")
  endif()
  # The log reaches standard output and standard error alike; each message
  # is kept once, in order.
  string(REGEX MATCHALL "particle hit: [^\n]*" hits "${output}")
  string(REPLACE ";" "\n" hits "${hits}")
  file(WRITE ${WORK}/hits${run}.txt "${hits}\n")
  list(APPEND logs "${WORK}/hits${run}.txt")
endforeach()
file(READ ${WORK}/hits1.txt first)
file(READ ${WORK}/hits2.txt second)
file(READ ${EXPECTED} expected)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the two runs logged different particle hits (${WORK}/hits1.txt, ${WORK}/hits2.txt)")
endif()
if(NOT first STREQUAL expected)
  message("${first}")
  message(FATAL_ERROR "the particle hits differ from ${EXPECTED}; this run's are in ${WORK}/hits1.txt")
endif()
foreach(run 1 2)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames${run}/frame-000150.png ${GOLDEN} 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "run ${run}: frame 150 differs from ${GOLDEN}; it is kept as ${WORK}/frames${run}/frame-000150.png")
  endif()
  file(GLOB frames ${WORK}/frames${run}/frame-*.png)
  list(REMOVE_ITEM frames ${WORK}/frames${run}/frame-000150.png)
  if(frames)
    file(REMOVE ${frames})
  endif()
endforeach()
