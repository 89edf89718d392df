# The window gallery: runs the player headless on the game's content with
# the gallery driver beside the controller, copies its pictures (one PNG a
# window and the contact sheet) into OUT and fails on a window that did not
# open, drew nothing or logged an error while it was shown; the windows that
# drew nothing over the standing background are named in its output. It
# also fails when the legibility check misses a planted fault, or finds one
# on a window that is not on the list of known faults beside this script.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> [-DOUT=<folder>] -P RunWindowGallery.cmake
set(TAG gallery)
include(${CMAKE_CURRENT_LIST_DIR}/../Windows/Hosted/BuildDriverBundle.cmake)
build_driver_bundle(${TAG})
# No frame limit: the driver ends the player once the last window's picture
# is kept, so the run takes as many frames as the machine's loads need. The
# player draws only the frames the driver reads. The limit below is for a
# player that hangs; a loaded 2-core machine runs the gallery in a few
# minutes.
# The legibility check reads the pictures' recipes from the content and the
# faults still to mend from the list beside this script.
set(ENV{NUVRA_LEGIBILITY_CONTENT} ${CONTENT})
set(ENV{NUVRA_LEGIBILITY_KNOWN} ${CMAKE_CURRENT_LIST_DIR}/known-legibility-faults.txt)
execute_process(
  COMMAND ${PLAYER} --bundle ${bundle} --home ${home} --headless --clock virtual -draw-read-frames-only
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 2100)
set(log "${output}${errors}")
string(REGEX MATCHALL "${TAG}: [^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
if(NOT OUT)
  set(OUT ${WORK}/gallery)
endif()
file(REMOVE_RECURSE ${OUT})
file(COPY ${home}/Documents/gallery/ DESTINATION ${OUT})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}:\n${log}")
endif()
if(NOT log MATCHES "${TAG}: ([0-9]+) windows, [0-9]+ drawn, 0 did not open, ")
  message(FATAL_ERROR "a window of the gallery did not open or the gallery did not finish (the pictures are in ${OUT})")
endif()
if(NOT log MATCHES "${TAG}: [0-9]+ windows, [^\n]*, 0 drew nothing, ")
  message(FATAL_ERROR "a window of the gallery drew nothing (named above; the pictures are in ${OUT})")
endif()
if(NOT log MATCHES "${TAG}: [0-9]+ windows, [^\n]*, 0 logged errors")
  message(FATAL_ERROR "a window of the gallery logged an error while it was shown (named above with its errors; the pictures are in ${OUT})")
endif()
string(REGEX MATCH "${TAG}: legibility planted: ([0-9]+) of ([0-9]+) caught" planted "${log}")
if(NOT planted OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR CMAKE_MATCH_2 EQUAL 0)
  message(FATAL_ERROR "the legibility check missed a planted fault (named above)")
endif()
if(NOT log MATCHES "${TAG}: legibility: [0-9]+ faults in [0-9]+ windows, [0-9]+ known, 0 new")
  message(FATAL_ERROR "a window shows a fault of legibility that is not on the known list (Tests/Game/Gallery/known-legibility-faults.txt): named above as \"legibility new\"")
endif()
drop_driver_bundle()
message("the gallery's pictures and contact sheet are in ${OUT}")
