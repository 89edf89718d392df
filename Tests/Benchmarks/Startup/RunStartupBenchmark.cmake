# Runs the player headless (real clock) on a copy of the game's bundle whose
# start scene also holds the start-up benchmark driver, and prints its lines.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -P RunStartupBenchmark.cmake
include(${SOURCE}/Tests/Game/Windows/Hosted/BuildDriverBundle.cmake)
# The start is timed on a bundle of its own, with the driver in the scene.
set(OWN_BUNDLE ON)
build_driver_bundle(startup-bench)
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${home} --headless --frames 3000
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
# The player's log may reach both streams (it does when both are piped): the
# lines are read from one, so that each is printed once.
string(REGEX MATCHALL "startup-bench: [^\n]*" lines "${output}")
if(NOT lines)
  string(REGEX MATCHALL "startup-bench: [^\n]*" lines "${errors}")
endif()
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
if(NOT status EQUAL 0 OR NOT log MATCHES "startup-bench: done")
  message(FATAL_ERROR "the benchmark did not run to its end (status ${status})")
endif()
