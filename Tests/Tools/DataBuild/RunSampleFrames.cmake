# Runs the player on the built bundle for twelve frames with a frame capture
# and compares the first captured frame (the sample level's lit, textured
# cube after one turn) and the twelfth (after level 1 has loaded, the kept
# cube turned further) with their golden images.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDEN=<frame 1 png> -DGOLDEN_LAST=<frame 12 png> -DWORK=<folder>
#         -P RunSampleFrames.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --headless --frames 12 --capture ${WORK}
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
foreach(pair "000001|${GOLDEN}" "000012|${GOLDEN_LAST}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 frame)
  list(GET pair 1 golden)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frame-${frame}.png ${golden} 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from ${golden}; it is kept as ${WORK}/frame-${frame}.png")
  endif()
endforeach()
