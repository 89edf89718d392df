# Runs the player on the physics step bundle and checks its scripts' log:
# the cube lands on the floor once, both sides see the other's velocity
# minus their own, and it rests with its centre half its size above the
# floor; the ball enters the trigger zone once, stays, and leaves once; the
# kinematic body stands where MovePosition sent it in every frame; a
# kinematic body touching nothing simulated makes no contact; a trigger on a
# child of a body is heard of by three objects; a constant force pushes its
# body in every fixed step; a fixed joint holds its body to the world, and
# one weaker than its body's weight breaks with a message to its object; a
# hinged door swings once a pushed body reaches it; a character controller
# climbs a step and stops at a wall, telling each shape it touched once; a
# box hangs on a spring joint.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DWORK=<folder> -P RunPhysicsStep.cmake
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 150
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if("${output}${errors}" MATCHES "Couldn't load physics|illegal parameters|missing!|Exception")
  message(FATAL_ERROR "physics did not start, a collider was refused or a script failed")
endif()

function(expect_count pattern count)
  string(REGEX MATCHALL "${pattern}" found "${output}")
  list(LENGTH found n)
  if(NOT n EQUAL ${count})
    message(FATAL_ERROR "expected ${count} lines matching '${pattern}', found ${n}")
  endif()
endfunction()

# The landing: once, seen from both sides.
set(number "-?[0-9]+\\.[0-9]+")
expect_count("FallingCube OnCollisionEnter [^\n]*" 1)
expect_count("Floor OnCollisionEnter FallingCube[^\n]*" 1)
expect_count("OnCollisionEnter Mover|Mover relativeVelocity" 0)
if(NOT output MATCHES "FallingCube OnCollisionEnter Floor relativeVelocity 0\\.0000 (${number}) 0\\.0000 contacts [1-9][0-9]* normal 1\\.0000 this FallingCube other Floor")
  message(FATAL_ERROR "the cube's landing was not logged as expected")
endif()
set(cubeSees "${CMAKE_MATCH_1}")
if(NOT output MATCHES "Floor OnCollisionEnter FallingCube relativeVelocity 0\\.0000 (${number}) 0\\.0000 contacts [1-9][0-9]* normal -1\\.0000 this Floor other FallingCube")
  message(FATAL_ERROR "the floor's side of the landing was not logged as expected")
endif()
set(floorSees "${CMAKE_MATCH_1}")
# The floor is still: it sees the cube's downward velocity, the cube sees it negated.
if(NOT cubeSees GREATER 5 OR NOT "-${cubeSees}" STREQUAL "${floorSees}")
  message(FATAL_ERROR "relative velocities: cube sees ${cubeSees}, floor sees ${floorSees}")
endif()

# At rest on the floor (top at 0): centre at half its size.
if(NOT output MATCHES "FallingCube frame 150 height (${number})")
  message(FATAL_ERROR "no final height of the cube")
endif()
set(height "${CMAKE_MATCH_1}")
if(height LESS 0.499 OR height GREATER 0.501)
  message(FATAL_ERROR "the cube rests at ${height}, expected 0.5")
endif()

# The trigger zone: enter once, stays, leave once, in that order.
expect_count("TriggerZone OnTriggerEnter Ball" 1)
expect_count("TriggerZone OnTriggerExit Ball" 1)
string(REGEX MATCHALL "TriggerZone OnTrigger[A-Za-z]+ Ball frame [0-9]+" zone "${output}")
list(LENGTH zone zoneCount)
if(zoneCount LESS 3)
  message(FATAL_ERROR "the zone logged ${zoneCount} messages: ${zone}")
endif()
list(GET zone 0 first)
math(EXPR lastIndex "${zoneCount} - 1")
list(GET zone ${lastIndex} last)
if(NOT first MATCHES "Enter" OR NOT last MATCHES "Exit")
  message(FATAL_ERROR "the zone's messages came out of order: ${zone}")
endif()

# The kinematic body: after the fixed step of frame k it stands at -3 + 0.1 k.
foreach(k 1 2 3 5 8 12)
  math(EXPR tenths "-30 + ${k}")
  if(tenths LESS -9)
    math(EXPR whole "${tenths} / 10")
    math(EXPR part "-(${tenths} % 10)")
    set(x "${whole}.${part}000")
  else()
    math(EXPR part "-${tenths}")
    set(x "-0.${part}000")
  endif()
  if(NOT output MATCHES "Mover frame ${k} steps ${k} x ${x}")
    message(FATAL_ERROR "the kinematic body did not reach ${x} in frame ${k}")
  endif()
endforeach()

# A trigger on a child of a body: the trigger's object, the other body's and
# the trigger's body's each hear of the entry and the exit once.
expect_count("Sensor OnTriggerEnter Dropper" 1)
expect_count("Dropper OnTriggerEnter Sensor" 1)
expect_count("Carrier OnTriggerEnter Dropper" 1)
expect_count("OnTriggerEnter [^\n]*" 4)
expect_count("Sensor OnTriggerExit Dropper" 1)
expect_count("Dropper OnTriggerExit Sensor" 1)
expect_count("Carrier OnTriggerExit Dropper" 1)

# A constant force that cancels gravity holds its body where it started; one
# without a body says so in every fixed step.
if(NOT output MATCHES "Hover frame 150 height (${number})")
  message(FATAL_ERROR "no height of the hovering body")
endif()
if(CMAKE_MATCH_1 LESS 2.999 OR CMAKE_MATCH_1 GREATER 3.001)
  message(FATAL_ERROR "the hovering body moved to ${CMAKE_MATCH_1}")
endif()
string(REGEX MATCHALL "ConstantForce requires a Rigidbody component, but non is present\\." orphan "${output}")
list(LENGTH orphan orphanCount)
if(orphanCount LESS 100)
  message(FATAL_ERROR "the body-less constant force complained ${orphanCount} times in 150 fixed steps")
endif()

# Joints: a body hung from the world by a fixed joint stays where it hangs;
# one whose joint is weaker than its weight hears once, in the first frame,
# that the joint broke past its limit, and falls.
expect_count("Lamp OnJointBreak at or past its limit, frame 1\n" 1)
expect_count("OnJointBreak" 1)
if(NOT output MATCHES "Sign frame 120 height (${number})")
  message(FATAL_ERROR "no height of the hanging sign")
endif()
if(CMAKE_MATCH_1 LESS 2.99 OR CMAKE_MATCH_1 GREATER 3.01)
  message(FATAL_ERROR "the sign held by its joint moved to ${CMAKE_MATCH_1}")
endif()
if(NOT output MATCHES "Lamp frame 60 height (${number})")
  message(FATAL_ERROR "no height of the lamp")
endif()
if(NOT CMAKE_MATCH_1 LESS 0)
  message(FATAL_ERROR "the lamp whose joint broke is still at ${CMAKE_MATCH_1}")
endif()

# A hinged door stands still until the pushed body reaches it, then swings.
foreach(frame 30 150)
  if(NOT output MATCHES "Door frame ${frame} angle (${number})")
    message(FATAL_ERROR "no angle of the door at frame ${frame}")
  endif()
  set(angle${frame} ${CMAKE_MATCH_1})
endforeach()
if(angle30 GREATER 0.5 OR angle150 LESS 5)
  message(FATAL_ERROR "the door stood at ${angle30} degrees in frame 30 and ${angle150} in frame 150")
endif()

# The walker stands its skin (0.08) above the ground, climbs the step of 0.2
# onto it, and stops at the wall its radius and skin (0.58) short of the
# wall's face at 86, touching below then also at its side; each shape it
# touched is told once, in the order it met them.
expect_count("Walker OnControllerColliderHit Ground" 1)
expect_count("Walker OnControllerColliderHit Step" 1)
expect_count("Walker OnControllerColliderHit Wall" 1)
string(REGEX MATCHALL "Walker OnControllerColliderHit [A-Za-z]+" hits "${output}")
if(NOT "${hits}" STREQUAL "Walker OnControllerColliderHit Ground;Walker OnControllerColliderHit Step;Walker OnControllerColliderHit Wall")
  message(FATAL_ERROR "the walker's hits came as: ${hits}")
endif()
foreach(check "20 flags 4 x 80\\.000 height 0\\.080 grounded True" "80 flags 4 x 83\\.000 height 0\\.280 grounded True"
              "150 flags 5 x 85\\.420 height 0\\.280 grounded True")
  if(NOT output MATCHES "Walker frame ${check}")
    message(FATAL_ERROR "the walker did not log 'frame ${check}'")
  endif()
endforeach()

# The hung box settles 0.5 + 9.81 / 100 below where it started (5).
if(NOT output MATCHES "Hanger frame 150 height (${number})")
  message(FATAL_ERROR "no height of the hung box")
endif()
if(CMAKE_MATCH_1 LESS 4.39 OR CMAKE_MATCH_1 GREATER 4.41)
  message(FATAL_ERROR "the hung box hangs at ${CMAKE_MATCH_1}, expected 4.4019")
endif()
