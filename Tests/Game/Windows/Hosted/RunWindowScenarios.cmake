# Runs the player headless on the game's content with the window scenario
# driver beside the controller; the driver's summary decides.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> [-DTAG=<log tag>] -P RunWindowScenarios.cmake
# The driver's class is its assembly's name; its lines start with the tag.
if(NOT TAG)
  set(TAG windows)
endif()
get_filename_component(driver_class ${DRIVER} NAME_WE)
set(bundle ${WORK}/bundle-${TAG})
set(content ${WORK}/content-${TAG})
file(REMOVE_RECURSE ${bundle} ${content} ${WORK}/home-${TAG})
file(MAKE_DIRECTORY ${WORK}/home-${TAG}/Documents)
file(COPY ${BUNDLE}/ DESTINATION ${bundle})
file(COPY ${CONTENT}/ DESTINATION ${content})
file(COPY ${DRIVER} DESTINATION ${bundle}/Data/Managed)
file(APPEND ${content}/Scenes/start.scene "${driver_class}\n  + ${driver_class}\n")
get_filename_component(driver_name ${DRIVER} NAME)
execute_process(
  COMMAND ${DATABUILD} --content ${content} ${bundle}/Data --art ${ART} Game.dll ${driver_name}
  RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the content with the driver did not build:\n${built}")
endif()
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${WORK}/home-${TAG} --headless --clock virtual --frames 3000
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
string(REGEX MATCHALL "${TAG}: [^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}:\n${log}")
endif()
if(NOT log MATCHES "${TAG}: [0-9]+ checks, 0 failed")
  message(FATAL_ERROR "the ${TAG} scenarios failed or did not finish")
endif()
