# Runs the player on the canvas UI package's fixture bundle with a timeline of
# taps and a drag (taps.txt), on the virtual clock with a frame capture. The
# handler logs must show, in this order: the tap on Front (enter, down,
# potential drag, up, click, one exit); nothing for the tap on Back's masked
# out end; the tap on Back inside the mask; nothing for the tap on the group
# that blocks raycasts; and the drag on Front, which starts only once the
# finger is 10 pixels from its press (4 are below the threshold); two
# fingers at once, each a pointer of its own in touch order; and a press on
# Front released over Back: the hover follows the finger, the drag starts,
# and the release gives Front its pointer-up and Back a drop, no click. The
# last frame must match its golden.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DINPUT=<taps.txt> -DWORK=<scratch folder> -P RunTaps.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 90
          --input ${INPUT} --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 100)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "script on this Behaviour is missing" "different serialization layout")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT output MATCHES "ui screen 640x960")
  message(FATAL_ERROR "the fixture did not start on a 640 x 960 screen")
endif()
string(REGEX MATCHALL "ui handler [^\n]*" lines "${output}")
set(events "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^ui handler (.*) frame ([0-9]+)$" "\\2 \\1" short "${line}")
  string(APPEND events "${short}\n")
endforeach()
set(expected
"12 enter Front
12 down Front
12 potential-drag Front
14 up Front
14 click Front
14 exit Front
32 enter Back
32 down Back
32 potential-drag Back
34 up Back
34 click Back
34 exit Back
52 enter Front
52 down Front
52 potential-drag Front
56 begin-drag Front
56 drag 360,510 Front
58 up Front
58 click Front
58 end-drag Front
58 exit Front
66 enter Front
66 down Front
66 potential-drag Front
66 enter Back
66 down Back
66 potential-drag Back
68 up Front
68 click Front
68 exit Front
68 up Back
68 click Back
68 exit Back
76 enter Front
76 down Front
76 potential-drag Front
78 exit Front
78 enter Back
78 begin-drag Front
78 drag 260,440 Front
80 up Front
80 drop Back
80 end-drag Front
80 exit Back
")
file(WRITE ${WORK}/events.txt "${events}")
if(NOT events STREQUAL expected)
  message(FATAL_ERROR "the handler calls came as\n${events}\nnot\n${expected}")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000090.png ${GOLDENS}/ui-package-taps-frame-000090.png 2
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the last frame differs from its golden; it is kept as ${WORK}/frames/frame-000090.png")
endif()
