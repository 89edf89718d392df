# Runs the player on the shared control prefabs' bundle for three frames with
# a capture: the button (loaded by its resources path) and the toggle with its
# mark (from the area's asset bundle) name the common sheet, and the frame
# shows their sprites at the probed pixels.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DWORK=<scratch folder> -P RunCommonPrefabs.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 3
          --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 90)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(line
    "common prefabs: button sheet=common sprite=btn_blue_normal size=192x64 depth=12 type=Sliced found=True material=common"
    "common prefabs: button collider=192x64"
    "common prefabs: toggle sheet=common sprite=frame_white size=48x48 depth=10 type=Sliced found=True material=common"
    "common prefabs: mark sheet=common sprite=check size=32x32 depth=11 type=Simple found=True material=common")
  if(NOT log MATCHES "${line}")
    message(FATAL_ERROR "the player's output lacks the line: ${line}")
  endif()
endforeach()
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror" "has no sprite")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
# The 640x960 frame puts the root's origin at 320,480: the button (192x64
# at -120,0) spans x 104 to 295 with the blue body of btn_blue (#3a6ec8) at
# its centre; the toggle's frame at 120,0 shows frame_white's edge (#f0f0f0)
# and body (#303030), and its mark the check's green (#40d040).
set(probes 200,480,58,110,200 103,480,128,128,128 296,480,128,128,128 419,480,240,240,240 421,462,48,48,48
  440,484,64,208,64)
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000002.png ${GOLDENS}/common-prefabs-frame-000002.png 2 ${probes}
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the frame differs from its golden; it is kept as ${WORK}/frames/frame-000002.png")
endif()
