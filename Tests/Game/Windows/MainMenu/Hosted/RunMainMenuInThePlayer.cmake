# Runs the player headless on the game's content with a driver that opens the
# main menu for a fixed player on the virtual clock, and checks what the menu
# built from its prefab shows.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -P RunMainMenuInThePlayer.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../Hosted/BuildDriverBundle.cmake)
build_driver_bundle(menu)
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${home} --headless --clock virtual --frames 600
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
if(NOT status EQUAL 0)
  message("${log}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(NOT log MATCHES "main menu frame: Ayla level 6 money 1200 gems 35 vip_3 stamina 60/60 mail shown \"2\"")
  message("${log}")
  message(FATAL_ERROR "the main menu did not show the fixture player")
endif()
if(NOT log MATCHES "main menu widgets: name Ayla, level 6, vip sprite vip_3 True, vip label False, stamina 60/60 timer False, mail 2 True, friend False, roles 5, panel 0, lock False")
  message("${log}")
  message(FATAL_ERROR "the main menu's widgets do not show the fixture player")
endif()
drop_driver_bundle()
