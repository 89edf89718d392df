# Runs the player on the physics fixture bundle into its 2D level and checks
# the scripts' log: the taps over the widgets list "Front" (depth -1) before
# "Back" (depth 0), one pixel beside "Front" finds nothing, "Back" alone is
# found alone; the crate enters its collision with the floor once, with its
# contacts' normal pointing up at it, and leaves it once after moving itself
# away. Two captured frames (the crate resting, the crate gone) match their
# goldens.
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
