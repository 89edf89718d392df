# Runs the player headless on the game's content with the battle scenario
# driver beside the controller, against the loopback game server; the
# driver's summary and the server's verdict decide.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -DSOURCE=<source dir>
#         -P RunBattleScenario.cmake
# The input timeline beside this file presses the on-screen buttons.
include(${CMAKE_CURRENT_LIST_DIR}/../../Windows/Hosted/BuildDriverBundle.cmake)
build_driver_bundle(battle)

set(server_out ${WORK}/battle-server.txt)
file(REMOVE ${server_out})
execute_process(
  COMMAND sh -c "escript '${SOURCE}/Tools/GameServer/game_server.escript' '${SOURCE}/Game/Net/ProtocolLiterals.cs' \
'${SOURCE}/Tests/Game/Battle/Hosted/battle.scenario' > '${server_out}' 2>&1 & \
for i in $(seq 1 100); do grep -q PORT '${server_out}' 2>/dev/null && break; sleep 0.1; done; \
NUVRA_GAME_SERVER_PORT=$(sed -n 's/^PORT //p' '${server_out}') '${PLAYER}' --bundle '${bundle}' --home '${home}' \
--headless --frames 6000 --input '${CMAKE_CURRENT_LIST_DIR}/battle.timeline'; status=$?; wait; exit $status"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 200)
set(log "${output}${errors}")
file(WRITE ${WORK}/battle-player.txt "${log}")
string(REGEX MATCHALL "battle scenario: [^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
file(READ ${server_out} verdict)
message("server: ${verdict}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}:\n${log}")
endif()
if(NOT log MATCHES "battle scenario: [0-9]+ checks, 0 failed")
  message(FATAL_ERROR "the battle scenario failed or did not finish:\n${log}")
endif()
if(NOT verdict MATCHES "OK")
  message(FATAL_ERROR "the game server refused the scenario: ${verdict}")
endif()
# The opening, a frame mid-turn and the result, read back from the GL
# frame, against their goldens with the scene goldens' tolerance.
foreach(frame opening midturn result)
  set(shot ${home}/Documents/battle-${frame}.png)
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "the ${frame} frame was not captured")
  endif()
  execute_process(COMMAND ${COMPARE} ${shot} ${SOURCE}/Tests/Game/Battle/Hosted/Golden/battle-${frame}.png 2
    RESULT_VARIABLE differs OUTPUT_VARIABLE compared ERROR_VARIABLE compared)
  if(NOT differs EQUAL 0)
    file(COPY ${shot} DESTINATION ${WORK}/frames)
    message(FATAL_ERROR "the ${frame} frame differs from its golden (${compared}); it is kept in ${WORK}/frames")
  endif()
endforeach()
