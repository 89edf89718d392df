# Runs the player on the shared control prefabs' bundle for three frames with
# a capture: the button and the slider (loaded by their resources paths), the
# toggle with its mark, the list frame with three items and the scroll bar
# (from the area's asset bundle) name the common sheet, and the frame shows
# their sprites at the probed pixels and matches its golden.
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
    "common prefabs: button label font=common"
    "common prefabs: toggle sheet=common sprite=frame_white size=48x48 depth=10 type=Sliced found=True material=common"
    "common prefabs: mark sheet=common sprite=check size=32x32 depth=11 type=Simple found=True material=common"
    "common prefabs: slider value=0.5 fill=Fill thumb=Thumb"
    "common prefabs: list clip=ShaderClip region=\\(0.0, 0.0, 300.0, 380.0\\) softness=\\(4.0, 4.0\\) scroller=True"
    "common prefabs: scroll bar size=0.25 thumb collider=True")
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
# at -120,0) spans x 104 to 295 with the blue body of btn_blue (#3a6ec8)
# beside its label (its text drawn with the sheet's font, in the golden); the toggle's frame at 120,0 shows frame_white's edge (#f0f0f0)
# and body (#303030), and its mark the check's green (#40d040). The slider
# (240 wide at 0,200) is filled with bar_hp (#40c040) up to its half and
# shows bar_back (#202020) after it; the list frame at 0,-260 holds three
# items (frame_gold's body, #402810) in its column, then its own body; the
# scroll bar at 200,-260 has its thumb (a quarter of 200) at the top.
set(probes 130,480,58,110,200 103,480,128,128,128 296,480,128,128,128 419,480,240,240,240 421,462,48,48,48
  440,484,64,208,64
  250,280,64,192,64 400,280,32,32,32 199,280,128,128,128 440,280,128,128,128
  320,582,64,40,16 320,642,64,40,16 320,702,64,40,16 320,760,48,48,48
  520,665,48,48,48 520,700,32,32,32)
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000002.png ${GOLDENS}/common-prefabs-frame-000002.png 2 ${probes}
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the frame differs from its golden; it is kept as ${WORK}/frames/frame-000002.png")
endif()
