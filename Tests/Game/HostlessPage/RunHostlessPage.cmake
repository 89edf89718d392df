# The gallery's page of pieces without a host: runs the player headless on
# the game's content with the page's driver beside the controller, copies
# its pictures (one PNG a piece and the contact sheet) into OUT and fails on
# a piece that showed nothing or logged an error while it was shown, or on
# a page that did not finish.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> [-DOUT=<folder>] -P RunHostlessPage.cmake
set(TAG hostless)
include(${CMAKE_CURRENT_LIST_DIR}/../Windows/Hosted/BuildDriverBundle.cmake)
build_driver_bundle(${TAG})
# The windows no game code opens, which the page opens too.
set(ENV{NUVRA_HOSTLESS_WINDOWS} ${CMAKE_CURRENT_LIST_DIR}/../Gallery/WindowsWithoutOpener.cards.txt)
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${home} --headless --clock virtual -draw-read-frames-only
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 900)
set(log "${output}${errors}")
string(REGEX MATCHALL "${TAG}: [^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
if(NOT OUT)
  set(OUT ${WORK}/hostless)
endif()
file(REMOVE_RECURSE ${OUT})
if(EXISTS ${home}/Documents/hostless)
  file(COPY ${home}/Documents/hostless/ DESTINATION ${OUT})
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}:\n${log}")
endif()
if(NOT log MATCHES "${TAG}: ([0-9]+) pieces, [0-9]+ shown, 0 show nothing, 0 logged errors")
  message(FATAL_ERROR "a piece of the page showed nothing or logged an error, or the page did not finish (named above; the pictures are in ${OUT}):\n${log}")
endif()
drop_driver_bundle()
message("the page's pictures and contact sheet are in ${OUT}")
