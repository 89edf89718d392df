# Runs the player headless on the game's content with the window scenario
# driver beside the controller; the driver's summary decides.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> [-DTAG=<log tag>]
#         [-DCOMPARE=<framecompare> -DGOLDENS=<name;...> -DGOLDEN_DIR=<folder>] -P RunWindowScenarios.cmake
# The driver's class is its assembly's name; its lines start with the tag.
# With goldens, each frame "<tag>-<name>.png" the driver captured is
# compared with the one of that name in the golden folder.
if(NOT TAG)
  set(TAG windows)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/BuildDriverBundle.cmake)
build_driver_bundle(${TAG})
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${home} --headless --clock virtual -draw-read-frames-only
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
string(REGEX MATCHALL "${TAG}: [^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
if(NOT status EQUAL 0)
  fail_driver_run(${TAG} "the player ended with status ${status}:\n${log}")
endif()
# Two objects under one instance id: a level or bundle read an object twice.
if(log MATCHES "Instance id [0-9]+ is already registered to another object")
  fail_driver_run(${TAG} "an object was read twice:\n${CMAKE_MATCH_0}")
endif()
if(NOT log MATCHES "${TAG}: [0-9]+ checks, 0 failed")
  fail_driver_run(${TAG} "the ${TAG} scenarios failed or did not finish")
endif()
if(GOLDENS)
  compare_driver_frames(${TAG} ${GOLDEN_DIR} ${GOLDENS})
endif()
drop_driver_bundle()
