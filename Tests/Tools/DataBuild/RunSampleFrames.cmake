# Runs the player on the built bundle with a frame capture and compares the
# first captured frame (the sample level's lit, textured cube after one
# turn) with its golden image.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDEN=<golden.png> -DWORK=<folder> -P RunSampleFrames.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --headless --frames 2 --capture ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message("${output}${errors}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror")
  if("${output}${errors}" MATCHES "${bad}")
    message("${output}${errors}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/frame-000001.png)
  message(FATAL_ERROR "the player captured no frame into ${WORK}")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frame-000001.png ${GOLDEN} 2
  RESULT_VARIABLE compared
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the first frame differs from ${GOLDEN}; it is kept as ${WORK}/frame-000001.png")
endif()
