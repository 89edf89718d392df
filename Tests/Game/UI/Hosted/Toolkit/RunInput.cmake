# Runs the player on the text inputs' bundle with the input timeline
# input.txt on the virtual clock with a frame capture. The hosted checks must
# all pass; the tapped name input takes the typed "jOHN sMITH" as
# "John Smith" and return submits it; a key shortcut and the arrow keys work
# two buttons; the frame after the typing (the submitted name, the
# password's masks, the buttons), the one with the popup's list open and the
# one with two lines of the debug log at the top left and the one after the
# language switch must match their goldens.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DINPUT=<input.txt> -DWORK=<scratch folder> -P RunInput.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 140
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
input selected LanguagePopup")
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
if(NOT output MATCHES "input animator trigger reports 1\n")
  message(FATAL_ERROR "the property animator trigger did not report exactly once")
endif()
# "Hi. Go" at ten characters a second, a fifth of a second more after the
# stop, on the 30-frame clock: 3 + 3 + 9 + 3 + 3 frames after the first letter.
if(NOT output MATCHES "input typewriter showed \"Hi. Go\" in 21 frames after its first letter, running False")
  message(FATAL_ERROR "the typewriter did not finish in the expected frame")
endif()
foreach(frame 000045 000070 000088 000110)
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
