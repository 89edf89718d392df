# Runs the player on the drawn particle fixture bundle for 120 frames of the
# virtual clock and compares the last captured frame with its golden image:
# billboards at rotation 0 and 0.5, a stretched particle, horizontal and
# vertical billboards, a cube in mesh mode and a row of sheet particles, one
# tile each.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDEN=<png> -DWORK=<folder> -P RunParticlesDrawn.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 120
          --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 90)
if(NOT status EQUAL 0)
  message("${output}${errors}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
# The managed side of this bundle is the bare engine assembly, whose missing
# classes are reported; only the particle logs are looked for.
foreach(bad "particle sheet has more than" "particles are not drawn" "simulation steps in one update")
  if("${output}${errors}" MATCHES "${bad}")
    message("${output}${errors}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/frames/frame-000120.png)
  message(FATAL_ERROR "the player captured no frame 120 into ${WORK}/frames")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000120.png ${GOLDEN} 2
  RESULT_VARIABLE compared
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "frame 120 differs from ${GOLDEN}; it is kept as ${WORK}/frames/frame-000120.png")
endif()
# Only the compared frame is kept.
file(GLOB frames ${WORK}/frames/frame-*.png)
list(REMOVE_ITEM frames ${WORK}/frames/frame-000120.png)
if(frames)
  file(REMOVE ${frames})
endif()
