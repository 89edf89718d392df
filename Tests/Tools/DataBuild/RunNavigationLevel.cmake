# Runs the player on the navigation fixture bundle for 120 frames at 16
# frames a second (the first frame lasts the engine's start-up 0.02 s) and
# checks what the driver script logs:
# - Walker, without avoidance, speed 4 and acceleration 8, reaches velocity
#   8 * 0.02 = 0.16 in the first update and 0.5 more in every update after
#   it, moving by the previous velocity times 1/16: x = 1.72625 in frame 8,
#   1.955 in frame 9, and (capped at 4) 4.705 in frame 20; it brakes onto
#   both ends of the L exactly;
# - Rounder crosses the room straight, then walks back round the door the
#   driver drops into its row (the carved box reaches z = 2.5);
# - the crossers take the baked link one after the other and end on the
#   far island; Crosser1 then comes home over the run-time link of the
#   ReturnLink component;
# - Stranded stops at the nearest point of its island to the goal with a
#   partial path (status 1); a touch then sends it across its island to the
#   touched point of the ground.
# The script side of the bindings: a sampled point on the mesh, a ray
# blocked by the corridor's wall at z = 2, a path across the L with its
# three corners (start, the inner corner, end) and the same cached corner
# array on a second read and none once cleared, a null agent raising
# NullReferenceException, "Index out of bounds" for layers 32 and -1 (cost
# 0), the "Jump" layer by name with its cost 2, a destroyed agent raising
# NullReferenceException, and the baked link ahead of Crosser1 with no link
# component behind it.
# In frame 110 the driver loads level 1, a scene without NavMeshSettings:
# the queries answer with nothing-found hits, the path stays invalid, and
# the scene's agent is not placed.
# Two captured frames match their goldens.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DWORK=<folder> -P RunNavigationLevel.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The timeline gives touches in points (two pixels each) from the screen's
# top left; the scripts' Input has them in pixels from the bottom left, two
# frames after they begin. The camera looks straight down from (32, 40, 6)
# with screen up along +x and screen right along -z, orthographic size 34
# over the 960 pixel rows: world x = -2 + 68 * row / 960 and
# z = 6 + 68 * 320 / 960 - 68 * column / 960. The touch at point (195, 25)
# is pixel (390, 910): the ground point (62.4583, 0, 1.0417) on Stranded's
# island (x 60..64, z 0..4).
file(WRITE ${WORK}/touches.txt
  "at frame 40 begin touch 1 at 195,25\n"
  "at frame 41 end touch 1\n")
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 120
          --capture ${WORK}/frames --input ${WORK}/touches.txt
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 90)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
# The walking level's log, and that of the bare level loaded in frame 110.
string(FIND "${output}" "Loading the bare level" bareAt)
if(bareAt LESS 0)
  message(FATAL_ERROR "the bare level was not loaded")
endif()
string(SUBSTRING "${output}" 0 ${bareAt} log)
string(SUBSTRING "${output}" ${bareAt} -1 bare)
if(log MATCHES "Exception|can only be called on an active agent|Failed to create agent|Creating NavMesh failed")
  message(FATAL_ERROR "an agent was not placed or a script failed")
endif()
if("${bare}" MATCHES "Exception")
  message(FATAL_ERROR "a script failed in the bare level")
endif()
# Without a mesh: nothing-found hits (infinite position and distance), an
# untouched invalid path without corners, no triangles, and an agent that
# was not placed and says so for each operation.
foreach(line
    "Bare sample False position True distance True hit False"
    "Bare ray False distance True"
    "Bare path False status 2 corners 0"
    "Bare triangles 0"
    "Bare agent sent False remaining True"
    "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."
    "\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh.")
  if(NOT "${bare}" MATCHES "${line}")
    message(FATAL_ERROR "the bare level did not log '${line}'")
  endif()
endforeach()
if(NOT "${bare}" MATCHES "Failed to create agent because there is no valid NavMesh")
  message(FATAL_ERROR "the bare level's agent was not refused")
endif()

foreach(agent Walker Rounder Crosser1 Crosser2 Stranded)
  if(NOT log MATCHES "${agent} sent True")
    message(FATAL_ERROR "${agent}'s destination was refused")
  endif()
endforeach()

foreach(line
    "Sample True at 1.0000 1.0000"
    "Ray blocked True at z 2.0000"
    "Path found True status 0 corners 3 same True"
    "Cleared path corners 0"
    "A null agent raised NullReference"
    "Layer cost 32 is 0"
    "Agent layer cost 32 is 0"
    "Jump layer 2 cost 2"
    "Destroyed agent raised NullReference"
    "Crosser1 next link valid True component none from x 43.0000 to x 49.0000")
  if(NOT log MATCHES "${line}")
    message(FATAL_ERROR "the script did not log '${line}'")
  endif()
endforeach()
string(REGEX MATCHALL "Index out of bounds" bounds "${log}")
list(LENGTH bounds boundsCount)
if(NOT boundsCount EQUAL 3)
  message(FATAL_ERROR "expected 3 'Index out of bounds' errors, found ${boundsCount}")
endif()

set(number "-?[0-9]+\\.[0-9]+")
foreach(row "8 1.7263" "9 1.9550" "20 4.7050")
  separate_arguments(row)
  list(GET row 0 frame)
  list(GET row 1 x)
  if(NOT log MATCHES "Walker walks frame ${frame} x ${x} y 0.5000 z 1.0000")
    message(FATAL_ERROR "Walker was not at x ${x} in frame ${frame}")
  endif()
endforeach()
if(NOT log MATCHES "Walker reached leg 1 frame [0-9]+ x 11.0000 y 0.5000 z 1.0000")
  message(FATAL_ERROR "Walker did not stop on the first corner of the L")
endif()
if(NOT log MATCHES "Walker reached leg 2 frame [0-9]+ x 11.0000 y 0.5000 z 11.0000")
  message(FATAL_ERROR "Walker did not stop at the end of the L")
endif()

if(NOT log MATCHES "Rounder reached leg 1 max z 1.0000 frame [0-9]+ x 29.0000 y 0.5000 z 1.0000")
  message(FATAL_ERROR "Rounder did not cross the room along its first row")
endif()
if(NOT log MATCHES "Rounder reached leg 2 max z (${number}) frame [0-9]+ x 21.0000 y 0.5000 z 1.0000")
  message(FATAL_ERROR "Rounder did not come back")
endif()
if(CMAKE_MATCH_1 LESS 2.5)
  message(FATAL_ERROR "Rounder's way back went no higher than z ${CMAKE_MATCH_1}: not round the door")
endif()

foreach(agent Crosser1 Crosser2)
  foreach(event "link begins" "link ends")
    if(NOT log MATCHES "${agent} ${event} frame ([0-9]+)")
      message(FATAL_ERROR "${agent}: no '${event}'")
    endif()
    string(REPLACE " " "_" key "${agent}_${event}")
    set(${key} ${CMAKE_MATCH_1})
  endforeach()
endforeach()
if(NOT log MATCHES "Crosser2 ends frame 100 x (${number})")
  message(FATAL_ERROR "Crosser2: no end position")
endif()
if(CMAKE_MATCH_1 LESS 48)
  message(FATAL_ERROR "Crosser2 ended at x ${CMAKE_MATCH_1}, not on the far island")
endif()
# Crosser1 goes home over the run-time link, which names its component.
if(NOT log MATCHES "Crosser1 goes home True")
  message(FATAL_ERROR "Crosser1 was not sent home")
endif()
if(NOT log MATCHES "Crosser1 returns over a link with component ReturnLink")
  message(FATAL_ERROR "Crosser1 did not come back over the run-time link")
endif()
if(NOT log MATCHES "Crosser1 ends frame 100 x (${number})")
  message(FATAL_ERROR "Crosser1: no end position")
endif()
if(NOT CMAKE_MATCH_1 LESS 44)
  message(FATAL_ERROR "Crosser1 ended at x ${CMAKE_MATCH_1}, not back on the first island")
endif()
if(NOT Crosser2_link_begins GREATER Crosser1_link_ends)
  message(FATAL_ERROR "Crosser2 took the link in frame ${Crosser2_link_begins}, before Crosser1 left it (${Crosser1_link_ends})")
endif()

if(NOT log MATCHES "Stranded stopped status 1 frame [0-9]+ x 60.0000 y 0.5000 z 4.0000")
  message(FATAL_ERROR "Stranded did not stop at its island's corner nearest the goal with a partial path")
endif()
if(NOT log MATCHES "Stranded touch frame 42 at 390.0000 910.0000 ground x 62.4583 z 1.0417 sent True")
  message(FATAL_ERROR "the touch did not reach the script at pixel (390, 910) over the ground point (62.4583, 1.0417)")
endif()
if(NOT log MATCHES "Stranded reached the touch frame [0-9]+ x 62.4583 y 0.5000 z 1.0417")
  message(FATAL_ERROR "Stranded did not walk to the touched point")
endif()

foreach(frame 000030 000100)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-${frame}.png ${GOLDENS}/navigation-frame${frame}.png 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept in ${WORK}/frames")
  endif()
endforeach()
