# Runs the player on the mouse-event bundle with a timeline of touches (the
# touch stands in for the mouse) and compares the scripts' mouse messages,
# frame by frame, with the expected lines:
#   a press on "Box" dragged off onto the ignored collider and released
#   there: down, drag, exit, up and no up-as-button;
#   a press released over "Box": up-as-button, then up;
#   touches on the layer-2 collider and on the collider only the texture
#   camera sees: no message;
#   a click on the 2D collider "Tile": its body "Board" gets the messages;
#   a click on the GUI texture "Badge": the GUI slot's messages, and the
#   slots in order (GUI first) when the mouse moves from one to the other;
#   from timeline frame 24 the GUI takes the press: "Box" is left, not
#   pressed.
# Touches are in points (the screen is 320 x 480 points at two pixels each);
# the scripts log Time.frameCount, which is the timeline's frame + 2.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DWORK=<folder> -P RunMouseEvents.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/touches.txt
  "at frame 5 begin touch 1 at 110,240\n"
  "at frame 6 move touch 1 to 160,240\n"
  "at frame 7 end touch 1\n"
  "at frame 9 begin touch 2 at 110,240\n"
  "at frame 10 end touch 2\n"
  "at frame 11 begin touch 3 at 160,240\n"
  "at frame 12 end touch 3\n"
  "at frame 14 begin touch 4 at 210,240\n"
  "at frame 15 end touch 4\n"
  "at frame 17 begin touch 5 at 270,240\n"
  "at frame 18 end touch 5\n"
  "at frame 19 begin touch 6 at 40,240\n"
  "at frame 20 end touch 6\n"
  "at frame 22 begin touch 7 at 110,240\n"
  "at frame 23 end touch 7\n"
  "at frame 24 begin touch 8 at 110,240\n"
  "at frame 26 end touch 8\n")
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 27
          --input ${WORK}/touches.txt
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
set(log "${output}${errors}")
file(WRITE ${WORK}/player.log "${log}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(log MATCHES "Unable to find method|[Ee]xception|Couldn't load physics")
  message(FATAL_ERROR "the player's output has an error line (log in ${WORK}/player.log)")
endif()
set(expected
  "7 Box down" "7 Box enter" "7 Box over"
  "8 Box drag" "8 Box exit"
  "9 Box up"
  "11 Box down" "11 Box enter" "11 Box over"
  "12 Box upAsButton" "12 Box up" "12 Box over"
  "13 Box exit"
  "19 Board down" "19 Board enter" "19 Board over"
  "20 Board upAsButton" "20 Board up" "20 Board over"
  "21 Badge down" "21 Badge enter" "21 Badge over" "21 Board exit"
  "22 Badge upAsButton" "22 Badge up" "22 Badge over"
  "23 Badge over"
  "24 Badge exit" "24 Box down" "24 Box enter" "24 Box over"
  "25 Box upAsButton" "25 Box up" "25 Box over"
  "26 GUI takes the press" "26 Box exit"
  "27 Box enter" "27 Box over"
  "28 Box over"
  "29 Box over")
# The log reaches standard output and standard error alike; the lines are
# read from standard output.
string(REGEX MATCHALL "MouseLog frame [^\n]*" lines "${output}")
set(received "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^MouseLog frame " "" line "${line}")
  string(STRIP "${line}" line)
  list(APPEND received "${line}")
endforeach()
if(NOT "${received}" STREQUAL "${expected}")
  string(REPLACE ";" "\n  " got "${received}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "the mouse messages differ.\nReceived:\n  ${got}\nExpected:\n  ${want}")
endif()
