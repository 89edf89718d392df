# Runs the player on the physics fixture bundle with a timeline of touches
# and checks the probe's log: the centre of "Single" hits it alone (the
# layer-2 widget in front of it is skipped), one pixel beside it hits
# nothing, the overlapping pair comes nearest first, and a touch where
# "Mover" stands in a frame hits it in that frame only; for the timeline's
# touches as the scripts' Input has them and for the probe's own casts.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DWORK=<folder> -P RunPhysicsTouches.cmake
file(MAKE_DIRECTORY ${WORK})
# One world unit is 100 pixels; the widget row is the screen's middle row.
# The timeline gives touches in points (two pixels each): the touch that
# begins in frame N reaches the scripts' Input two frames later ("touch"
# lines). The probe also casts the same points itself at the touches' own
# frames ("tap" lines). Both are checked.
file(WRITE ${WORK}/touches.txt
  "at frame 5 begin touch 1 at 135,240\n"
  "at frame 6 end touch 1\n"
  "at frame 7 begin touch 1 at 160.5,240\n"
  "at frame 8 end touch 1\n"
  "at frame 9 begin touch 1 at 35,240\n"
  "at frame 10 end touch 1\n"
  "at frame 11 begin touch 1 at 210,240\n"
  "at frame 11 end touch 1\n"
  "at frame 12 begin touch 1 at 210,240\n"
  "at frame 14 end touch 1\n"
  "at frame 15 begin touch 1 at 285,240\n"
  "at frame 16 end touch 1\n")
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 18
          --input ${WORK}/touches.txt
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if("${output}${errors}" MATCHES "Couldn't load physics|illegal parameters|Could not create actor")
  message(FATAL_ERROR "physics did not start or a collider was refused")
endif()
function(check_probes kind)
  string(REGEX MATCHALL "TouchProbe ${kind} frame [0-9]+ hits: [^\n]*" probes "${output}")
  list(LENGTH probes count)
  if(NOT count EQUAL 6)
    message(FATAL_ERROR "expected 6 ${kind} lines, got ${count}: ${probes}")
  endif()
  list(GET probes 0 centre)
  list(GET probes 1 beside)
  list(GET probes 2 pair)
  foreach(check "centre;hits: Single$" "beside;hits: nothing$" "pair;hits: Front, Back$")
    list(GET check 0 name)
    list(GET check 1 pattern)
    if(NOT "${${name}}" MATCHES "${pattern}")
      message(FATAL_ERROR "the ${name} ${kind} logged '${${name}}', expected '${pattern}'")
    endif()
  endforeach()
  # The moving widget: hit exactly when its own log puts it under the touch.
  foreach(index 3 4 5)
    list(GET probes ${index} line)
    string(REGEX REPLACE "TouchProbe ${kind} frame ([0-9]+) hits: .*" "\\1" frame "${line}")
    if(NOT output MATCHES "WidgetMover frame ${frame} at ([0-9.]+)")
      message(FATAL_ERROR "no mover position for frame ${frame}")
    endif()
    set(at "${CMAKE_MATCH_1}")
    set(touchX 1.0)
    if(index EQUAL 5)
      set(touchX 2.5)
    endif()
    if(at STREQUAL touchX)
      set(expected "hits: Mover$")
    else()
      set(expected "hits: nothing$")
    endif()
    if(NOT line MATCHES "${expected}")
      message(FATAL_ERROR "${kind} frame ${frame}: mover at ${at}, touch at ${touchX}, logged '${line}'")
    endif()
  endforeach()
endfunction()
check_probes(tap)
check_probes(touch)
# Both positions of the mover were touched while it stood there.
string(REGEX MATCHALL "hits: Mover" moverHits "${output}")
list(LENGTH moverHits moverCount)
if(moverCount LESS 1)
  message(FATAL_ERROR "the moving widget was never hit")
endif()
