# Runs the player on the controls' bundle with the input timeline
# controls.txt on the virtual clock with a frame capture. The hosted checks
# must all pass; the two taps on the button count two clicks and the label
# reads 2; tapping the second toggle of the radio group unchecks the first,
# each reporting once after the start reports; the slider dragged across its
# track ends at 0.75; the flicked list glides, springs back at its end and
# rests with a clip offset of 0,-199; the tapped item is centred (offset
# 0,-125). The frame with the button held and the last frame at rest must
# match their goldens (the button's caption and the slider's value drawn by
# labels).
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DINPUT=<controls.txt> -DWORK=<scratch folder> -P RunControls.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 160
          --input ${INPUT} --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "controls check failed")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT output MATCHES "controls hosted checks: [0-9]+, 0 failed")
  message(FATAL_ERROR "the hosted control checks did not run to their end")
endif()
string(REGEX MATCHALL "controls (button|toggle|slider|list|scroll)[^\n]*" lines "${output}")
set(story "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " frame [0-9]+$" "" short "${line}")
  string(APPEND story "${short}\n")
endforeach()
file(WRITE ${WORK}/story.txt "${story}")
set(expected
"controls toggle Toggle0 True
controls toggle Toggle1 False
controls toggle Toggle2 False
controls list reset at 0,-1
controls list at rest at 0,-1
controls button clicks 1 label 1 sender Button
controls button clicks 2 label 2 sender Button
controls toggle Toggle0 False
controls toggle Toggle1 True
controls slider released at 0.75
controls scroll finished
controls scroll finished
controls list at rest at 0,-199
controls scroll finished
controls list at rest at 0,-125
")
if(NOT story STREQUAL expected)
  message(FATAL_ERROR "the controls answered\n${story}\nnot\n${expected}")
endif()
foreach(frame 000011 000160)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-${frame}.png ${GOLDENS}/controls-frame-${frame}.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept as ${WORK}/frames/frame-${frame}.png")
  endif()
endforeach()
