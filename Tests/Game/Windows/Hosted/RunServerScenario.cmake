# Runs the player headless on the game's content with a scenario driver
# beside the controller, against the loopback game server playing a
# scenario; the driver's summary and the server's verdict decide.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -DSOURCE=<source dir>
#         -DSCENARIO=<scenario file> -DTAG=<log tag> [-DFRAMES=<frame bound>] [-DINPUT=<timeline>]
#         [-DCOMPARE=<framecompare> -DGOLDENS=<name;...> -DGOLDEN_DIR=<folder>] [-DCLOCK=real]
#         -P RunServerScenario.cmake
# With goldens, each frame "<tag>-<name>.png" the driver captured is
# compared with the one of that name in the golden folder.
# The driver's lines start with "<tag> scenario: ".
# With -DSERVICES=<localservices> the local services run beside the game
# server, the bundle's SDK settings name them and the player trusts their
# authority, so the channel's own screens sign in (a page played by taps
# needs the channel's login screen gone from over the game).
# The player runs until the driver quits: each of the driver's waits has a
# limit of its own, which only a hang reaches. A run whose scenario the server
# refused (its verdict a FAIL line) is stopped at once. FRAMES, where given, is a
# further bound on the whole run.
# The player makes its frames as fast as it can (the virtual clock): the
# driver's waits end on the game's events, and its holds, tweens and box
# fades cost no wall time. A run whose game must keep pace with the server's
# wall clock (an activity's open hours, a silence the server times) asks
# for -DCLOCK=real, 60 frames a second.
set(frames_option "")
if(FRAMES)
  set(frames_option "--frames ${FRAMES}")
endif()
if(NOT CLOCK)
  set(CLOCK virtual)
endif()
set(clock_option "--clock ${CLOCK}")
set(input_option "")
if(INPUT)
  set(input_option "--input '${INPUT}'")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/BuildDriverBundle.cmake)
build_driver_bundle(${TAG})
set(services_start "")
set(services_stop "")
if(SERVICES)
  set(services_run ${WORK}/services-${TAG})
  file(REMOVE_RECURSE ${services_run})
  file(MAKE_DIRECTORY ${services_run}/res)
  set(services_start "'${SERVICES}' --run '${services_run}' --game-port \$(sed -n 's/^PORT //p' '${WORK}/${TAG}-server.txt') \
--resources '${services_run}/res' > '${services_run}/services.txt' 2>&1 & services=\$!; \
sh '${SOURCE}/cmake/wait-for-line.sh' '${services_run}/services.txt' READY \$services || { kill \$services \$server; exit 3; }; \
sh '${CMAKE_CURRENT_LIST_DIR}/WriteSdkSettings.sh' '${services_run}/services.txt' '${bundle}/sdk-config.plist'; \
export NUVRA_EXTRA_CA='${services_run}/authority.pem'; ")
  set(services_stop "kill -TERM \$services; ")
endif()

# The player writes each error it logs to its own file, one typed line each.
set(error_log ${WORK}/${TAG}-errors.txt)
file(REMOVE ${error_log})
# The server prints its port first and its verdict last.
set(server_out ${WORK}/${TAG}-server.txt)
file(REMOVE ${server_out})
execute_process(
  COMMAND sh -c "escript '${SOURCE}/Tools/GameServer/game_server.escript' '${SOURCE}/Game/Net/ProtocolLiterals.cs' \
'${SCENARIO}' > '${server_out}' 2>&1 & server=$!; \
sh '${SOURCE}/cmake/wait-for-line.sh' '${server_out}' PORT $server || { kill $server; exit 3; }; \
${services_start}NUVRA_GAME_SERVER_PORT=$(sed -n 's/^PORT //p' '${server_out}') '${PLAYER}' --bundle '${bundle}' --home '${home}' \
--headless ${clock_option} ${frames_option} ${input_option} -error-log '${error_log}' -draw-read-frames-only & player=$!; \
sh '${SOURCE}/cmake/stop-at-line.sh' '${server_out}' '^FAIL' $server $player & watch=$!; \
wait $player; status=$?; kill $watch 2>/dev/null; ${services_stop}wait; exit $status"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 600)
set(log "${output}${errors}")
# The driver's lines, and each wait of it that ran out.
string(REGEX MATCHALL "(${TAG} scenario|scenario wait): [^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
file(READ ${server_out} verdict)
message("server: ${verdict}")
if(NOT status EQUAL 0)
  fail_driver_run(${TAG} "the player ended with status ${status}:\n${log}")
endif()
# A wait that ran out is a hang the run went past: it fails the run, with
# what the screen showed when it gave up.
string(REGEX MATCHALL "scenario wait: no event within [^\n]*" ran_out "${log}")
if(ran_out)
  string(REPLACE ";" "\n" ran_out "${ran_out}")
  fail_driver_run(${TAG} "a wait of the driver ran out:\n${ran_out}")
endif()
if(NOT log MATCHES "${TAG} scenario: [0-9]+ checks, 0 failed")
  fail_driver_run(${TAG} "the ${TAG} scenario failed or did not finish:\n${log}")
endif()
if(NOT verdict MATCHES "OK")
  fail_driver_run(${TAG} "the game server refused the scenario: ${verdict}")
endif()
# Every error the run logged fails it, but for the lines ALLOWED_ERRORS (a
# list of patterns) expects of this run.
set(unexpected "")
if(EXISTS ${error_log})
  file(STRINGS ${error_log} logged_errors)
  foreach(line IN LISTS logged_errors)
    set(expected FALSE)
    foreach(pattern IN LISTS ALLOWED_ERRORS)
      if(line MATCHES "${pattern}")
        set(expected TRUE)
      endif()
    endforeach()
    if(NOT expected)
      string(APPEND unexpected "  ${line}\n")
    endif()
  endforeach()
endif()
if(NOT unexpected STREQUAL "")
  fail_driver_run(${TAG} "the run logged errors:\n${unexpected}")
endif()
if(GOLDENS)
  compare_driver_frames(${TAG} ${GOLDEN_DIR} ${GOLDENS})
endif()
drop_driver_bundle()
