# Runs the player on the built bundle for a few frames and checks that it
# exits with status 0 and that the sample level's script component logged
# its position moving one step a frame through the engine log.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle folder> -P RunSamplePlayer.cmake
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --headless --frames 4
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(line
    "SampleMover started at \\(0\\.00, 0\\.00, 0\\.00\\)"
    "SampleMover frame 1 position \\(0\\.50, 0\\.00, 0\\.00\\)"
    "SampleMover frame 2 position \\(1\\.00, 0\\.00, 0\\.00\\)"
    "SampleMover frame 3 position \\(1\\.50, 0\\.00, 0\\.00\\)")
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "the player's output lacks a line matching: ${line}")
  endif()
endforeach()
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
