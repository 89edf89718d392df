# Runs the player headless on the game's content with a fixture script beside
# the controller, against the loopback game server: the login window's entry
# reaches the main menu through the login chain and the refresh.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -DSOURCE=<source dir>
#         [-DSUSPEND=ON] -P RunLoginRoad.cmake
# With SUSPEND the road goes on past the main menu: the game clock steps over
# two minutes and the client reconnects and logs in again on its own.
# The driver ends the run once its road is walked; a road that hangs is
# stopped after 570 s and fails with status 124, and one whose scenario the
# server refused (its verdict a FAIL line) is stopped at once, the verdict
# told.
# A failed run keeps the player's log beside its home and says where.
include(${CMAKE_CURRENT_LIST_DIR}/../Windows/Hosted/BuildDriverBundle.cmake)
set(road road)
set(scenario login_road.scenario)
set(suspend_env "")
if(SUSPEND)
  set(road road-suspend)
  set(scenario suspension_road.scenario)
  set(suspend_env "NUVRA_ROAD_SUSPEND=1")
endif()
set(bundle ${WORK}/bundle-${road})
set(content ${WORK}/content-${road})
set(home ${WORK}/home-${road})
file(REMOVE_RECURSE ${bundle} ${content} ${home})
file(MAKE_DIRECTORY ${home}/Documents)
file(COPY ${BUNDLE}/ DESTINATION ${bundle})
file(COPY ${CONTENT}/ DESTINATION ${content})
file(COPY ${DRIVER} DESTINATION ${bundle}/Data/Managed)
file(APPEND ${content}/Scenes/start.scene "LoginRoadDriver\n  + LoginRoadDriver\n")
get_filename_component(driver_name ${DRIVER} NAME)
execute_process(
  COMMAND ${DATABUILD} --content ${content} ${bundle}/Data --art ${ART} Game.dll Assembly-NuvraScript.dll ${driver_name}
  RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 900)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the content with the driver did not build (${status}):\n${built}")
endif()

# The server prints its port first and its verdict last.
set(server_out ${WORK}/${road}-server.txt)
file(REMOVE ${server_out})
execute_process(
  COMMAND sh -c "escript '${SOURCE}/Tools/GameServer/game_server.escript' '${SOURCE}/Game/Net/ProtocolLiterals.cs' \
'${SOURCE}/Tests/Game/Startup/${scenario}' > '${server_out}' 2>&1 & server=$!; \
sh '${SOURCE}/cmake/wait-for-line.sh' '${server_out}' PORT $server || { kill $server; exit 3; }; \
${suspend_env} NUVRA_GAME_SERVER_PORT=$(sed -n 's/^PORT //p' '${server_out}') timeout -k 5 570 '${PLAYER}' --bundle '${bundle}' \
--home '${home}' --headless & player=$!; \
sh '${SOURCE}/cmake/stop-at-line.sh' '${server_out}' '^FAIL' $server $player & watch=$!; \
wait $player; status=$?; kill $watch 2>/dev/null; wait; exit $status"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 600)
set(log "${output}${errors}")
message("${log}")
file(READ ${server_out} verdict)
message("server: ${verdict}")
if(NOT status EQUAL 0)
  fail_driver_run(${road} "the player ended with status ${status}")
endif()
if(NOT log MATCHES "login road: server loopback")
  fail_driver_run(${road} "the server list did not choose the loopback server")
endif()
if(NOT log MATCHES "login road: main menu, player p1001 level 1, 1 cards, in game True")
  fail_driver_run(${road} "the login road did not reach the main menu with the player's data")
endif()
if(NOT log MATCHES "login road: menu shows level 1, stamina [0-9]+/[0-9]+")
  fail_driver_run(${road} "the main menu did not show the player's header")
endif()
# The menu's rows and the mailbox are walked on the plain road; the
# suspension road leaves the first menu for the stepped clock instead.
if(NOT SUSPEND)
  if(NOT log MATCHES "login road: after the menu's requests the lock is free, the loading window gone")
    fail_driver_run(${road} "the main menu left the screen locked")
  endif()
  if(NOT log MATCHES "login road: the mail entry opened the mailbox, mail tab shown True")
    fail_driver_run(${road} "the mail entry did not open the mailbox")
  endif()
  if(NOT log MATCHES "login road: back at a new menu, which began again")
    fail_driver_run(${road} "closing the mailbox did not bring back a menu that began again")
  endif()
  # The game marks each window as it settles, with no probe in the run.
  foreach(mark MainMenuWindow.settled.1 MainMenuWindow.settled.2)
    if(NOT log MATCHES "timeline mark ${mark}")
      fail_driver_run(${road} "the game raised no mark ${mark}")
    endif()
  endforeach()
  foreach(row "Holiday opened HolidayWindow titled \"Holiday\"" "Chat opened ChatWindow titled \"Chat\""
      "OnlineAward opened OnlineAwardWindow titled \"Online Awards\"")
    if(NOT log MATCHES "login road: ${row}")
      fail_driver_run(${road} "the entry did not open its window: ${row}")
    endif()
  endforeach()
endif()
if(NOT verdict MATCHES "OK")
  fail_driver_run(${road} "the game server refused the road: ${verdict}")
endif()
if(SUSPEND)
  if(NOT log MATCHES "login road: the suspension started the reconnection after [1-3] frames")
    fail_driver_run(${road} "the stepped clock did not start the disconnect handling")
  endif()
  if(NOT log MATCHES "login road: back in the game after the suspension, player p1001")
    fail_driver_run(${road} "the client did not log in again and refresh after the suspension")
  endif()
endif()
