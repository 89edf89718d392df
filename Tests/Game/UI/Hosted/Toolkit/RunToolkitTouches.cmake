# Runs the player on the toolkit scenarios' bundle with a timeline of taps
# and a drag (taps.txt), on the virtual clock with a frame capture. The event
# camera must deliver, in this order: a tap's press, release and click on the
# button; a second tap's the same (each touch is a pointer of its own, and
# the timeline's touches report one tap each, so no double click); and a
# 60-pixel drag on the clipped list's second item: press, drag start, drags
# that scroll the list to a clip offset of (0, -60), drag end and release,
# with no click; a touch held while the application pauses is released
# without a click, its cancelled end is not taken for a new touch, and the
# next tap clicks; then Escape reaches the selected button as key 27 (the
# touch platform has the mouse off, so the selection stays) and Return
# presses, releases and clicks it. Before the taps, the pointer table (ToolkitPointerTable)
# runs scripted pointer frames through the state machine, the raycast table
# (ToolkitRaycastTable) picks objects under points with two more event
# cameras, a touch ends in its first report (ToolkitEndedTouchCheck), and widgets are
# resized and moved in whole pixels (ToolkitResizeChecks), and texture widgets
# draw run-time pictures in batches of their own (ToolkitTextureChecks), and
# unchanged and scrolled panels do no geometry work (ToolkitFrameCostChecks). The last frame (the list at its offset with soft edges and
# the button, the filled bar, the swept star and the pictures) must match its golden.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DINPUT=<taps.txt> -DWORK=<scratch folder> -P RunToolkitTouches.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 70
          --input ${INPUT} --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "toolkit check failed")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
if(NOT output MATCHES "toolkit pointer table: [0-9]+ cases, 0 failed")
  message(FATAL_ERROR "the pointer table did not run or a case failed")
endif()
if(NOT output MATCHES "toolkit texture checks: [0-9]+, 0 failed" OR NOT output MATCHES "toolkit texture batches: one for each picture")
  message(FATAL_ERROR "the texture widget checks did not run or one failed")
endif()
if(NOT output MATCHES "toolkit raycast table: [0-9]+ cases, 0 failed")
  message(FATAL_ERROR "the raycast table did not run or a case failed")
endif()
if(NOT output MATCHES "toolkit ended touch: selected at the release, cleared at the frame's end")
  message(FATAL_ERROR "the touch that ends in its first report did not run")
endif()
if(NOT output MATCHES "toolkit cull checks: [0-9]+, 0 failed")
  message(FATAL_ERROR "the culling checks did not run or one failed")
endif()
if(NOT output MATCHES "toolkit frame cost checks: [0-9]+, 0 failed")
  message(FATAL_ERROR "the unchanged-frame checks (panels' work counts) did not run or one failed")
endif()
if(NOT output MATCHES "toolkit placement checks: [0-9]+, 0 failed")
  message(FATAL_ERROR "the placement checks (geometry placed where its window rests) did not run or one failed")
endif()
if(NOT output MATCHES "toolkit sprite asset checks: [0-9]+, 0 failed" OR NOT output MATCHES "toolkit sprite asset frames: [0-9]+, 0 failed")
  message(FATAL_ERROR "the sprite-asset image and frame animator checks did not run or one failed")
endif()
if(NOT output MATCHES "toolkit resize checks: [0-9]+, 0 failed")
  message(FATAL_ERROR "the resize checks did not run or one failed")
endif()
# A lifted finger leaves nothing hovered, also while the mouse is on and the
# engine's mouse stays where the finger lifted (no hover event either).
string(REGEX MATCHALL "toolkit hover after a lift: [^\n]*" hovers "${output}")
list(REMOVE_DUPLICATES hovers)
if(NOT hovers STREQUAL "toolkit hover after a lift: unchanged")
  message(FATAL_ERROR "a lifted touch left a hover: ${hovers}")
endif()
string(REGEX MATCHALL "toolkit event [A-Za-z]+ [A-Za-z0-9]+[^\n]*" lines "${output}")
set(events "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^toolkit event (.*) frame [0-9]+ time [0-9.]+$" "\\1" short "${line}")
  string(APPEND events "${short}\n")
endforeach()
string(REGEX MATCHALL "toolkit list offset [^\n]*" offsets "${output}")
message("events:\n${events}offsets: ${offsets}")
set(expected
"OnPress Button True
OnSelect Button True
OnPress Button False
OnClick Button
OnPress Button True
OnPress Button False
OnClick Button
OnPress Item2 True
OnSelect Button False
OnSelect Item2 True
OnDragStart Item2
OnDragOver Item2 Item2
OnDragOut Item2 Item2
OnDragOver Item1 Item2
OnDrag Item2 0,30
OnDragOut Item1 Item2
OnDragOver Item2 Item2
OnDrag Item2 0,0
OnDrag Item2 0,16
OnDrag Item2 0,14
OnDragOut Item2 Item2
OnDragEnd Item2
OnPress Item2 False
OnPress Button True
OnSelect Item2 False
OnSelect Button True
OnPress Button False
OnPress Button True
OnPress Button False
OnClick Button
OnKey Button 27
OnPress Button True
OnPress Button False
OnClick Button
")
file(WRITE ${WORK}/events.txt "${events}")
if(NOT events STREQUAL expected)
  message(FATAL_ERROR "the toolkit events came as\n${events}\nnot\n${expected}")
endif()
list(GET offsets -1 last)
if(NOT last STREQUAL "toolkit list offset 0,-60")
  message(FATAL_ERROR "the drag left the list at '${last}', not at a clip offset of 0,-60")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000071.png ${GOLDENS}/toolkit-touches-frame-000071.png 2
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the last frame differs from its golden; it is kept as ${WORK}/frames/frame-000071.png")
endif()
