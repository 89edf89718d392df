# Runs the player headless on the toolkit scenarios' bundle for three frames
# on the virtual clock with a frame capture (a frame for each update after the
# first): the driver's checks must all pass, and the first frame (the root's
# sprites and the front panel's three stars), the second (the star emptied,
# the tint behind the button, the button moved) and the third (the front
# panel off, a new panel's star drawn by a pooled batch) must match their
# golden images.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DWORK=<scratch folder> -P RunToolkitScenarios.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 3
          --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 90)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(log MATCHES "toolkit check failed")
  message(FATAL_ERROR "a toolkit scenario check failed")
endif()
if(NOT log MATCHES "toolkit scenarios done: [0-9]+ checks, 0 failed")
  message(FATAL_ERROR "the toolkit scenarios did not run to their end")
endif()
# The batch counts come before the pixels: one batch of 62 quads behind, three
# single quads in front.
if(NOT log MATCHES "toolkit first frame: panels 1\\+3 batches, triangles 124 \\+ 2 2 2")
  message(FATAL_ERROR "the first frame's batches are not one of 124 triangles and three of 2")
endif()
foreach(bad "[Ee]xception" "Couldn't" "(^|[^_])[Ee]rror")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
foreach(frame 000001 000002 000003)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-${frame}.png ${GOLDENS}/toolkit-frame-${frame}.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept as ${WORK}/frames/frame-${frame}.png")
  endif()
endforeach()
