# Runs the player headless on a development build of the game's content (the
# content rebuilt with --development) on the virtual clock and compares a
# frame over the start scene, the controller's debug overlay drawn on it,
# with its golden image (NUVRA_UPDATE_GOLDEN=1 remakes it). The frame is
# taken in the frame that asks for the start-up bundles, so the overlay's
# resource rows read zero and the frame stays the same as content changes.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DCOMPARE=<framecompare> -DBUNDLE=<bundle>
#         -DCONTENT=<Content> -DART=<art folder> -DGOLDENS=<folder> -DWORK=<scratch folder>
#         -DFRAME=<frame number, six digits> -P RunOverlayFrame.cmake
set(bundle ${WORK}/bundle-development)
set(home ${WORK}/home-development)
file(REMOVE_RECURSE ${bundle} ${home} ${WORK}/frames)
file(MAKE_DIRECTORY ${home}/Documents ${WORK}/frames)
file(COPY ${BUNDLE}/ DESTINATION ${bundle})
execute_process(
  COMMAND ${DATABUILD} --content ${CONTENT} ${bundle}/Data --art ${ART} --development Game.dll Assembly-NuvraScript.dll
  RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 900)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the development content did not build (${status}):\n${built}")
endif()
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${home} --headless --clock virtual --frames ${FRAME}
          --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
set(log "${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}:\n${log}")
endif()
foreach(bad "[Ee]xception" "(^|[^_])[Ee]rror")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}\n${log}")
  endif()
endforeach()
if(NOT log MATCHES "game step 1")
  message(FATAL_ERROR "the controller did not start:\n${log}")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-${FRAME}.png ${GOLDENS}/overlay-start.png 2
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the overlay frame differs from its golden; it is kept as ${WORK}/frames/frame-${FRAME}.png")
endif()
