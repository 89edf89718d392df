# Runs the player on the forest bundle for 110 frames of the virtual clock:
# the planter's log lines must equal the checked-in ones, nothing may report
# a missing terrain shader, and four frames must match their golden images:
# 30 (near: mesh trees and grass), 60 (far: billboards), 90 (trees inside
# the cross-fade band) and 101 (trees the script added the frame before).
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDEN_DIR=<folder> -DEXPECTED=<log> -DWORK=<folder> -P RunTerrainForest.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 110
          --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 90)
file(WRITE ${WORK}/output.txt "${output}${errors}")
if(NOT status EQUAL 0)
  message("${output}${errors}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if("${output}${errors}" MATCHES "Unable to find shaders|missing!|couldn't be|must use the|Script error|Exception")
  message("${output}${errors}")
  message(FATAL_ERROR "a script or the terrain's drawing failed")
endif()
string(REGEX MATCHALL "forest planter: [^\n]*" lines "${output}")
string(REPLACE ";" "\n" lines "${lines}")
file(WRITE ${WORK}/log.txt "${lines}\n")
file(READ ${EXPECTED} expected)
if(lines STREQUAL "" OR NOT "${lines}\n" STREQUAL expected)
  message("${output}${errors}")
  message(FATAL_ERROR "the planter's lines differ from ${EXPECTED}; this run's are in ${WORK}/log.txt")
endif()
set(kept "")
foreach(frame 30 60 90 101)
  string(LENGTH "${frame}" digits)
  if(digits EQUAL 2)
    set(name "frame-0000${frame}.png")
  else()
    set(name "frame-000${frame}.png")
  endif()
  list(APPEND kept ${WORK}/frames/${name})
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/${name} ${GOLDEN_DIR}/terrain-forest-${name} 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from ${GOLDEN_DIR}/terrain-forest-${name}; it is kept as ${WORK}/frames/${name}")
  endif()
endforeach()
file(GLOB frames ${WORK}/frames/frame-*.png)
list(REMOVE_ITEM frames ${kept})
if(frames)
  file(REMOVE ${frames})
endif()
