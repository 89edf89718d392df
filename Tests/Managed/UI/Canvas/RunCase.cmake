# Runs one case of the canvas fixture in the player, headless on the virtual
# clock with a frame capture, and compares the case's frame with its golden:
#   sprites      frame 6: stretch kept square, nine-slice, repeat, radial fill 0.6
#   text         frame 6: the built-in face at 14 pixels with a drop shadow
#   button_mask  frame 20: a push button held down inside a mask
#   scroll       frame 52: fifty rows stopped after an upward drag, the bar
#                following, the slider at 6; the log shows the coast, the slider's whole steps
#                and the spring back after a pull past the top
#   textfield    frame 20: a tapped field editing "hello" typed into the
#                on-screen keyboard, its caret drawn; the log shows the caret
#                flashing, return finishing "hello", and a limited field cutting
#                before a surrogate pair
#   desktop_field frame 90 (the desktop-platform player): "hello worl" typed by
#                keys with "hello" selected by a mouse drag; the log shows the
#                axis repeat, click counts, and escape restoring the text
#   clicked      frame 15: the label reads "Clicked" the frame after the click
#                (frame 14, two after the finger lifts); frame 13, before it,
#                must differ from that golden
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCASE=<case> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DINPUTS=<folder of input files> -DWORK=<scratch folder> -P RunCase.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
set(input "")
set(frames 6)
set(frame 6)
set(tolerance 2)
if(CASE STREQUAL "button_mask")
  set(input --input ${INPUTS}/button_hold.txt)
  set(frames 20)
  set(frame 20)
elseif(CASE STREQUAL "scroll")
  set(input --input ${INPUTS}/scroll_drag.txt)
  set(frames 150)
  set(frame 52)
elseif(CASE STREQUAL "textfield")
  set(input --input ${INPUTS}/textfield.txt)
  set(frames 70)
  set(frame 20)
elseif(CASE STREQUAL "desktop_field")
  set(input --input ${INPUTS}/desktop_field.txt)
  set(frames 200)
  set(frame 90)
elseif(CASE STREQUAL "clicked")
  set(input --input ${INPUTS}/tap.txt)
  set(frames 16)
  set(frame 15)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env NUVRA_UI_CASE=${CASE}
          ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames ${frames}
          ${input} --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 100)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "script on this Behaviour is missing" "different serialization layout" "Error")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT output MATCHES "ui case ${CASE}")
  message(FATAL_ERROR "the fixture did not show the case ${CASE}")
endif()
# The nine-slice sprite as the data build cut it from the art tool's sheet.
if(CASE STREQUAL "sprites" AND NOT output MATCHES "ui sprite corners_sliced 32x32 border 8,8,8,8 ppu 100 texture canvaskit ")
  message(FATAL_ERROR "the data build did not write the sheet's sprite as drawn")
endif()
if(CASE STREQUAL "clicked" AND NOT output MATCHES "ui label Clicked frame 14")
  message(FATAL_ERROR "the button's click did not set the label in the tap's frame")
endif()
if(CASE STREQUAL "scroll")
  foreach(expected "ui scroll released at [0-9]+ frame" "ui scroll kept moving 3 frames after release"
                   "ui slider value 2 frame" "ui slider value 4 frame" "ui slider value 6 frame"
                   "ui scroll sprang back to the top frame")
    if(NOT output MATCHES "${expected}")
      message(FATAL_ERROR "the scroll case's log has no line matching: ${expected}")
    endif()
  endforeach()
endif()
if(CASE STREQUAL "textfield")
  foreach(expected "ui field Field editing frame" "ui field Field text 'hello' frame" "ui field Field caret off at"
                   "ui field Field caret on at" "ui field Field finished 'hello' frame" "ui field Field idle frame"
                   "ui field Limited text 'ab' frame" "ui field Limited finished 'ab' frame")
    if(NOT output MATCHES "${expected}")
      message(FATAL_ERROR "the text field case's log has no line matching: ${expected}")
    endif()
  endforeach()
  # The keyboard's text is only the text of the field that opened it.
  if(output MATCHES "ui field Limited text 'hello'" OR output MATCHES "ui field Field text 'ab'")
    message(FATAL_ERROR "a field that is not being edited read the on-screen keyboard's text")
  endif()
endif()
if(CASE STREQUAL "desktop_field")
  foreach(expected "ui desktop platform 13, takes key events True" "ui probe selected frame"
                   "ui field Field editing frame" "ui field Field text 'hello world' frame"
                   "ui field Field text 'hello worl' frame" "ui field Field selection 'hello' frame"
                   "ui field Field finished 'hello worl' frame" "ui field Field selection 'hello worl' frame"
                   "ui field Field text 'x' frame" "ui field Field text 'the quick brown fox jumps over the lazy dog' frame"
                   "ui probe down Right frame" "ui probe scroll 0,-2 frame")
    if(NOT output MATCHES "${expected}")
      message(FATAL_ERROR "the desktop field case's log has no line matching: ${expected}")
    endif()
  endforeach()
  # Clicks 0.2 s apart count on; one 0.33 s after the last starts again.
  string(REGEX MATCHALL "ui probe click repeat [0-9]+" clicks "${output}")
  list(SUBLIST clicks 0 3 clicks)
  if(NOT clicks STREQUAL "ui probe click repeat 1;ui probe click repeat 2;ui probe click repeat 1")
    message(FATAL_ERROR "the probe's click counts are not 1, 2, 1: ${clicks}")
  endif()
  # Escape brings back the text the edit began with, after "x" replaced it.
  string(REGEX MATCHALL "ui field Field (finished|text) '[^']*'" field_ends "${output}")
  if(NOT field_ends MATCHES "ui field Field text 'x';ui field Field finished 'hello worl';ui field Field text 'hello worl'")
    message(FATAL_ERROR "escape did not restore the text: ${field_ends}")
  endif()
  # A drag held beyond the right edge keeps extending the selection, one
  # character a step, and scrolls the window away from the start.
  string(REGEX MATCHALL "ui field Field selection 'the quick[^']*'" drag_steps "${output}")
  list(LENGTH drag_steps drag_step_count)
  string(REGEX MATCH "ui field Field selection 'the quick[^']*' frame [0-9]+[^\n]*\n[^@]*ui field Field window from [1-9]" scrolled "${output}")
  if(drag_step_count LESS 5 OR NOT scrolled)
    message(FATAL_ERROR "the held drag did not step the selection and scroll: ${drag_steps}")
  endif()
  # A probe slid under a still mouse gets no enter until the mouse moves.
  string(REGEX MATCHALL "ui probe (slid|enter|exit) frame [0-9]+" hovers "${output}")
  list(LENGTH hovers hover_count)
  math(EXPR last_two "${hover_count} - 2")
  list(SUBLIST hovers ${last_two} 2 hover_end)
  if(NOT hover_end STREQUAL "ui probe slid frame 182;ui probe enter frame 192")
    message(FATAL_ERROR "the hover after the slide is not one enter at the next movement: ${hovers}")
  endif()
  # The held arrow: a move at once, the next a repeat interval later, not
  # every frame.
  string(REGEX MATCHALL "ui probe move Right at [0-9.]+" moves "${output}")
  list(LENGTH moves move_count)
  if(move_count LESS 3 OR move_count GREATER 5)
    message(FATAL_ERROR "the held arrow moved ${move_count} times in 0.4 s: ${moves}")
  endif()
endif()
string(REPLACE "_" "-" name ${CASE})
set(golden ${GOLDENS}/ui-canvas-${name}.png)
set(shot ${WORK}/frames/frame-0000${frame}.png)
if(frame LESS 10)
  set(shot ${WORK}/frames/frame-00000${frame}.png)
endif()
execute_process(COMMAND ${COMPARE} ${shot} ${golden} ${tolerance}
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "frame ${frame} differs from ${golden}; it is kept as ${shot}")
endif()
if(CASE STREQUAL "clicked")
  execute_process(COMMAND ${COMPARE} ${WORK}/frames/frame-000013.png ${golden} ${tolerance}
    RESULT_VARIABLE before OUTPUT_QUIET ERROR_QUIET)
  if(before EQUAL 0)
    message(FATAL_ERROR "the frame before the tap already matches the clicked golden")
  endif()
endif()
