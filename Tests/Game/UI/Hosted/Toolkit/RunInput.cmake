# Runs the player on the text inputs' bundle with the input timeline
# input.txt on the virtual clock with a frame capture. The hosted checks must
# all pass; the tapped name input takes the typed "jOHN sMITH" as
# "John Smith" and return submits it; a key shortcut and the arrow keys work
# two buttons; the frame after the typing (the submitted name, the
# password's masks, the buttons), the one with the popup's list open and the
# one with two lines of the debug log at the top left and the one after the
# language switch must match their goldens; an item dragged across the
# screen lands in a bin (golden of the frame after the drop).
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DINPUT=<input.txt> -DWORK=<scratch folder> -P RunInput.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 260
          --input ${INPUT} --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "input check failed")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT output MATCHES "input hosted checks: [0-9]+, 0 failed")
  message(FATAL_ERROR "the hosted text input checks did not run to their end")
endif()
# The clip player plays a clip made by the script there and back while the
# game's time stands still; its checks end before the last frame.
if(NOT output MATCHES "input clip player ran to its end")
  message(FATAL_ERROR "the clip player's checks did not run to their end")
endif()
# Then a state of an Animator whose controller the bundle's streaming assets
# hold, onward to its end and back.
if(NOT output MATCHES "input clip player drove an Animator state onward and back")
  message(FATAL_ERROR "the clip player's Animator checks did not run to their end")
endif()
if(NOT output MATCHES "input submitted \"John Smith\" by NameInput")
  message(FATAL_ERROR "the name input did not submit \"John Smith\"")
endif()
if(NOT output MATCHES "input name label \"John Smith\" value \"John Smith\" selected False")
  message(FATAL_ERROR "the name input's label does not show the submitted name")
endif()
# The key B clicks the button bound to it, not the one bound to Control+B;
# the tap selects (and clicks) that button and the right arrow moves the
# selection to its neighbour. The tapped popup (in the lower half, so its
# list opens upward) takes the down arrow as its second item and return
# closes it.
string(REGEX MATCHALL "input (shortcut|selected|popup)[^\n]*" lines "${output}")
string(REPLACE ";" "\n" story "${lines}")
set(expected "input popup value First
input shortcut clicked Shortcut
input shortcut clicked Shortcut
input selected Shortcut
input selected ControlShortcut
input popup opened with First
input selected Popup
input popup value Second
input popup closed with Second
input selected LanguagePopup
input selected CarriedItem
input selected Mover
input selected ChatBox")
if(NOT story STREQUAL expected)
  message(FATAL_ERROR "the shortcuts and the focus answered\n${story}\nnot\n${expected}")
endif()
if(NOT output MATCHES "input debug log holds debug log, 2, 0.5 \\| second line")
  message(FATAL_ERROR "the debug log does not hold its two lines")
endif()
# The language popup's second item switches the language, and both
# localised labels follow.
if(NOT output MATCHES "input language French labels Bonjour / Au revoir")
  message(FATAL_ERROR "the language popup did not switch the labels to French")
endif()
# The property animator trigger reported once, when its slower animator
# finished; the trigger whose group matches no animator never did.
if(NOT output MATCHES "input animator trigger reports 1(\n|$)")
  message(FATAL_ERROR "the property animator trigger did not report exactly once")
endif()
# "Hi. Go" at ten characters a second, a fifth of a second more after the
# stop, on the 30-frame clock: 3 + 3 + 9 + 3 + 3 frames after the first letter.
if(NOT output MATCHES "input typewriter showed \"Hi. Go\" in 21 frames after its first letter, running False")
  message(FATAL_ERROR "the typewriter did not finish in the expected frame")
endif()
# The item dragged from the left across the screen joined the bin at its
# right, under the pointer, and is no longer carried.
if(NOT output MATCHES "input carried item under Bin at 0,0,0 carried False")
  message(FATAL_ERROR "the dragged item did not land in the bin")
endif()
# The mover dragged up and to the right follows only along x, and not for
# the first drag step, which only finds the pointer: two steps of 20 points
# (40 pixels, one unit each) from -250.
if(NOT output MATCHES "input mover at -170,-180,0")
  message(FATAL_ERROR "the drag mover did not follow the pointer along x alone")
endif()
# The chat box of twelve one-line paragraphs shows its newest five; the
# drag down by 40 points (80 pixels, four lines of 20) scrolls it back by
# 4 of its 7 scrollable lines: at 3/7 it shows lines 4 to 8.
if(NOT output MATCHES "input chat box shows L4 L5 L6 L7 L8 at 0.429")
  message(FATAL_ERROR "the chat box did not scroll back with the drag")
endif()
# The hover tip from the shared prefab, shown at frame 136, has faded once
# on the 30-frame clock: its alpha moves a third of the way (1/30 s at speed
# 10) and its widgets are drawn at the square of that.
if(NOT output MATCHES "input hover tip shown True alpha 0.333 drawn 0.111")
  message(FATAL_ERROR "the hover tip did not fade in from its first frame")
endif()
# A member binding from the tip's fade to a label's text keeps the label
# showing the fade's text form every frame.
if(NOT output MATCHES "input fade label follows the tip at 0\\.[0-9]+")
  message(FATAL_ERROR "the member binding did not copy the tip's fade into the label")
endif()
# The hover animation trigger played once per change of state: two reports.
if(NOT output MATCHES "input animation trigger reports 2(\n|$)")
  message(FATAL_ERROR "the animation trigger checks did not run to their end")
endif()
foreach(frame 000045 000070 000088 000110 000130 000139)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-${frame}.png ${GOLDENS}/input-frame-${frame}.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept as ${WORK}/frames/frame-${frame}.png")
  endif()
endforeach()
# A second start in the same home: the popup's preference binding restores
# the second item, so the popup never reports its first one.
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 40
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 90)
if(NOT status EQUAL 0 OR NOT output MATCHES "input popup value Second" OR output MATCHES "input popup value First")
  message(FATAL_ERROR "the second start does not restore the popup's second item:\n${output}${errors}")
endif()
