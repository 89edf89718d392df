# Runs the player twice on the physics fixture bundle (both levels, virtual
# clock) and checks that the probes' log is the same in both runs and the
# same as the checked-in text: every answer of the 2D and 3D probes (the
# bodies, joints, wheels and cloth) is reproducible. Lines are compared as
# sorted sets: handlers of one frame may log in either order.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DEXPECTED=<text> -DWORK=<folder> -P RunPhysicsLogTwice.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(probes "ClothProbe|CubeProbe|MeshProbe|WheelProbe|Joint2DProbe|Body2DProbe|CrateProbe|Touch2DProbe|TouchProbe")
foreach(run 1 2)
  execute_process(
    COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home${run} --headless --clock virtual --frames 200
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_QUIET
    TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: the player ended with status ${status}")
  endif()
  # CMake lists split at semicolons: keep the log's own out of the way.
  string(REPLACE ";" "<semicolon>" output "${output}")
  string(REGEX MATCHALL "(^|\n)(${probes})[^\n]*" lines "${output}")
  set(cleaned "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    list(APPEND cleaned "${line}")
  endforeach()
  list(SORT cleaned)
  set(log${run} "${cleaned}")
endforeach()
file(READ ${EXPECTED} expectedText)
string(REPLACE ";" "<semicolon>" expectedText "${expectedText}")
string(REGEX MATCHALL "[^\n]+" expected "${expectedText}")
list(SORT expected)
if(NOT log1 STREQUAL log2)
  file(WRITE ${WORK}/run1.txt "${log1}")
  file(WRITE ${WORK}/run2.txt "${log2}")
  message(FATAL_ERROR "the two runs logged differently; both are in ${WORK}")
endif()
if(NOT log1 STREQUAL expected)
  string(REPLACE ";" "\n" text "${log1}")
  string(REPLACE "<semicolon>" ";" text "${text}")
  file(WRITE ${WORK}/log.txt "${text}\n")
  message(FATAL_ERROR "the log differs from ${EXPECTED}; this run's is in ${WORK}/log.txt")
endif()
list(LENGTH log1 count)
message("${count} probe lines, the same in both runs and as checked in")
