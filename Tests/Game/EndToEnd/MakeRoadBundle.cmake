# Writes a test bundle: the game's bundle with a test script (the probe of
# the road tests, the scenario host of the hosted runs) beside the
# controller in the start scene; the script's class is named as its
# assembly.
#   cmake -DDATABUILD=<databuild> -DBUNDLE=<game bundle> -DCONTENT=<Content> -DART=<art folder>
#         -DPROBE=<script dll> -DOUT=<bundle to write> -P MakeRoadBundle.cmake
set(content ${OUT}-content)
file(REMOVE_RECURSE ${OUT} ${content})
file(COPY ${BUNDLE}/ DESTINATION ${OUT})
file(COPY ${CONTENT}/ DESTINATION ${content})
file(COPY ${PROBE} DESTINATION ${OUT}/Data/Managed)
# The script's native image, where the build compiled one.
if(EXISTS ${PROBE}.so)
  file(COPY ${PROBE}.so DESTINATION ${OUT}/Data/Managed)
endif()
get_filename_component(probe_name ${PROBE} NAME)
get_filename_component(probe_class ${PROBE} NAME_WE)
file(APPEND ${content}/Scenes/start.scene "${probe_class}\n  + ${probe_class}\n")
execute_process(
  COMMAND ${DATABUILD} --content ${content} ${OUT}/Data --art ${ART} Game.dll Assembly-NuvraScript.dll ${probe_name}
  RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 900)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the content with ${probe_class} did not build (${status}):\n${built}")
endif()
# The content copy is only the build's input.
file(REMOVE_RECURSE ${content})
