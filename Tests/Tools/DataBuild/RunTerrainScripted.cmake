# Runs the player on the scripted terrain bundle for 150 frames of the
# virtual clock: the probe's log lines must equal the checked-in ones, and
# frame 60 (before the script raises its plateau) and frame 150 (after) must
# match their golden images.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDEN_BEFORE=<png> -DGOLDEN_AFTER=<png> -DEXPECTED=<log>
#         -DWORK=<folder> -P RunTerrainScripted.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 150
          --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  # The run ends at its 150th frame of the virtual clock; the limit is for a
  # hang only, since a loaded machine draws those frames slowly.
  TIMEOUT 540)
if(NOT status EQUAL 0)
  message("${output}${errors}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if("${output}${errors}" MATCHES "Unable to find method|missing!|terrain shader|Script error")
  message("${output}${errors}")
  message(FATAL_ERROR "a script or the terrain's drawing failed")
endif()
# The log reaches standard output; each message is kept once, in order.
string(REGEX MATCHALL "terrain probe: [^\n]*" lines "${output}")
string(REPLACE ";" "\n" lines "${lines}")
file(WRITE ${WORK}/probe.txt "${lines}\n")
file(READ ${EXPECTED} expected)
if(NOT lines STREQUAL "" AND "${lines}\n" STREQUAL expected)
else()
  message("${output}${errors}")
  message(FATAL_ERROR "the probe's lines differ from ${EXPECTED}; this run's are in ${WORK}/probe.txt")
endif()
foreach(report "Cannot add tree instance: invalid prototype index 5" "Terrain has zero detail resolution"
               "Detail index out of bounds in DetailDatabase.SetLayers")
  if(NOT "${output}${errors}" MATCHES "${report}")
    message(FATAL_ERROR "the player did not report: ${report}")
  endif()
endforeach()
foreach(pair "60;${GOLDEN_BEFORE}" "150;${GOLDEN_AFTER}")
  list(GET pair 0 frame)
  list(GET pair 1 golden)
  string(LENGTH "${frame}" digits)
  if(digits EQUAL 2)
    set(name "frame-0000${frame}.png")
  else()
    set(name "frame-000${frame}.png")
  endif()
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/${name} ${golden} 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from ${golden}; it is kept as ${WORK}/frames/${name}")
  endif()
endforeach()
file(GLOB frames ${WORK}/frames/frame-*.png)
list(REMOVE_ITEM frames ${WORK}/frames/frame-000060.png ${WORK}/frames/frame-000150.png)
if(frames)
  file(REMOVE ${frames})
endif()
