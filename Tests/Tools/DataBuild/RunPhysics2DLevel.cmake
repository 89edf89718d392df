# Runs the player on the physics fixture bundle into its 2D level and checks
# the scripts' log: the taps over the widgets list "Front" (depth -1) before
# "Back" (depth 0), one pixel beside "Front" finds nothing, "Back" alone is
# found alone; the crate enters its collision with the floor once, with its
# contacts' normal pointing up at it, and leaves it once after moving itself
# away. The 2D probe's answers are listed below. Two captured frames (the
# crate resting, the crate gone) match their goldens.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DWORK=<folder> -P RunPhysics2DLevel.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 100
          --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 90)
# The engine's log reaches both streams; the checks read standard output.
set(log "${output}")
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "couldn't be loaded" "NullReference")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
string(REGEX MATCHALL "Touch2DProbe tap frame [0-9]+ at [0-9,]+ overlaps: [^\n]*" taps "${log}")
list(LENGTH taps count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected 3 tap lines, got ${count}: ${taps}")
endif()
foreach(check "0;overlaps: Front, Back$" "1;overlaps: nothing$" "2;overlaps: Back$")
  list(GET check 0 index)
  list(GET check 1 pattern)
  list(GET taps ${index} line)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "tap ${index} logged '${line}', expected '${pattern}'")
  endif()
endforeach()
string(REGEX MATCHALL "CrateProbe OnCollisionEnter2D [^\n]*" enters "${log}")
string(REGEX MATCHALL "CrateProbe OnCollisionExit2D [^\n]*" exits "${log}")
list(LENGTH enters enterCount)
list(LENGTH exits exitCount)
if(NOT enterCount EQUAL 1 OR NOT exits MATCHES "OnCollisionExit2D Floor" OR NOT exitCount EQUAL 1)
  message(FATAL_ERROR "expected one enter and one exit with the floor, got: ${enters} / ${exits}")
endif()
if(NOT enters MATCHES "OnCollisionEnter2D Floor contacts 2 normal y 1 self True")
  message(FATAL_ERROR "the crate's enter message was '${enters}'")
endif()
string(FIND "${log}" "CrateProbe moved away" movedAt)
string(FIND "${log}" "CrateProbe OnCollisionExit2D" exitAt)
if(movedAt LESS 0 OR exitAt LESS movedAt)
  message(FATAL_ERROR "the exit came before the crate moved itself away")
endif()
# The probe's 2D bodies and colliders built from script, each answer as
# the scripting API promises it (clamps, conversions in degrees, the state
# of a body that does not exist yet, collider shapes, paths, materials), and
# the refusals it logs instead of raising; then its hinged chain swings
# within its limits and holds together, the rope holds its end within its
# length, a slider at 90 degrees keeps its car on a vertical line, and
# the joints' settings read back clamped.
foreach(expected
    "Body2DProbe mass0 0.0001"
    "Body2DProbe drag-3 0"
    "Body2DProbe gravityScale-2 -2"
    "Body2DProbe position2e6 (1000000, 5)"
    "Body2DProbe rotation90 GetRelativeVector (0, 1)"
    "Body2DProbe rotation90 GetVector (1, 0)"
    "Body2DProbe rotation90 GetRelativePoint (100, 1)"
    "Body2DProbe rotation90 GetPoint (1, 0)"
    "Body2DProbe impulse velocity (2, 0)"
    "Body2DProbe point velocity at centre (2, 0) (2, 0)"
    "Body2DProbe force before step (0, 0)"
    "Body2DProbe inactive (0, 0) sleeping False awake True relative point (0, 0)"
    "Body2DProbe sleep then sleeping True"
    "Body2DProbe sleepMode0 sleeping False mode 0"
    "Body2DProbe box size (0, 2) (0.0001, 2)"
    "Body2DProbe box attachedRigidbody True same wrapper True"
    "Body2DProbe box bounds 130.5 0 extents 1 0.5"
    "Body2DProbe box OverlapPoint True False"
    "Body2DProbe box isTrigger True shapes 1 error 0"
    "Body2DProbe disabled box shapes 0 attached null"
    "Body2DProbe circle radius0 0.0001"
    "Body2DProbe ground circle attached null centre (0, 1) overlaps True"
    "Body2DProbe no shapes bounds 150 7 3 extents 0 0"
    "Body2DProbe destroyed collider refused"
    "Body2DProbe edge one point kept True"
    "Invalid points assigned to 2D edge collider."
    "Body2DProbe edge three points points 3 edges 2 last (2, 1)"
    "Body2DProbe edge reset points 2 edges 1"
    "Body2DProbe primitive4 paths 1 total 4 shapes 1"
    "Cannot create a 2D polygon primitive collider with less than two sides."
    "Body2DProbe primitive2 paths 1 total 4"
    "Cannot create a 2D polygon primitive collider with an axis scale less than or equal to zero."
    "Body2DProbe primitive scale0 total 4"
    "Body2DProbe primitive offset overlaps True False"
    "Body2DProbe paths 4 and 3 paths 2 total 7 path1 3 shapes 2"
    "Body2DProbe GetPath(-1) Path -1 does not exist; negative path index is invalid."
    "Body2DProbe GetPath(3) Path 3 does not exist."
    "Failed setting path. Index is out of bounds."
    "Body2DProbe SetPath(5) paths 2 total 7"
    "Body2DProbe points 5 paths 1 total 5 points 5 error 0"
    "Body2DProbe material Ice friction 0 bounciness 100000"
    "Body2DProbe material default none"
    "Body2DProbe material set True Ice"
    "Body2DProbe force after step True x 0"
    "Joint2DProbe chain useLimits True limits -40 40 connected True ground True"
    "Joint2DProbe hinge defaults limits 0 359 motor 0 10000 useMotor False useLimits False"
    "Joint2DProbe hinge limits (90, -90) 90 -90 state 0"
    "Joint2DProbe hinge motor 1000000 0 useMotor True"
    "Joint2DProbe readouts at step 0 0 0 0"
    "Cannot create 2D joint on 'Probe2DFreshHinge' as it connects to itself."
    "Joint2DProbe self connection angle 0 state 0"
    "Joint2DProbe distance 2e6 1000000"
    "Joint2DProbe rope 2 maxOnly True"
    "Joint2DProbe spring damping 1 frequency 0 distance 1"
    "Joint2DProbe chain after 60 steps within limits True swung True held True"
    "Joint2DProbe rope after 60 steps within True fell True"
    "Joint2DProbe slider limits (5, 2) 5 5"
    "Joint2DProbe slider limits (-2e6, 3) -1000000 3 useLimits True angle 90"
    "Joint2DProbe wheel defaults 0.7 2 90 force 10000"
    "Joint2DProbe wheel motor -5 -5 useMotor True torque 0"
    "Joint2DProbe slider after 60 steps along y True fell True")
  string(FIND "${log}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the player's log lacks the line '${expected}'")
  endif()
endforeach()
foreach(frame 000045 000100)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-${frame}.png ${GOLDENS}/physics-2d-frame${frame}.png 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept in ${WORK}/frames")
  endif()
endforeach()
