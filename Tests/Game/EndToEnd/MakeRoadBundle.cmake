# Writes the road test's bundle: the game's bundle with the probe script
# beside the controller in the start scene.
#   cmake -DDATABUILD=<databuild> -DBUNDLE=<game bundle> -DCONTENT=<Content> -DART=<art folder>
#         -DPROBE=<probe dll> -DOUT=<bundle to write> -P MakeRoadBundle.cmake
set(content ${OUT}-content)
file(REMOVE_RECURSE ${OUT} ${content})
file(COPY ${BUNDLE}/ DESTINATION ${OUT})
file(COPY ${CONTENT}/ DESTINATION ${content})
file(COPY ${PROBE} DESTINATION ${OUT}/Data/Managed)
file(APPEND ${content}/Scenes/start.scene "RoadProbe\n  + RoadProbe\n")
get_filename_component(probe_name ${PROBE} NAME)
execute_process(
  COMMAND ${DATABUILD} --content ${content} ${OUT}/Data --art ${ART} Game.dll Assembly-NuvraScript.dll ${probe_name}
  RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the content with the probe did not build:\n${built}")
endif()
