# Runs the player on the procedural-quad bundle for 16 frames of the virtual
# clock, under the test's timeout (a lock-order fault hangs and fails). The
# lines the probe script logs ("procedural ...") must equal the expected
# text, and frame 16 (the rebuilt quad) must match its golden.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare> -DGOLDENS=<folder>
#         -DEXPECTED=<text> -DWORK=<folder> -P RunProceduralQuad.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 16
          --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
set(all "${output}${errors}")
file(WRITE ${WORK}/player.log "${all}")
if(NOT status EQUAL 0)
  message("${all}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(all MATCHES "Exception|missing!|Unable to find method|Failed to|AddressSanitizer|runtime error:")
  message("${all}")
  message(FATAL_ERROR "a script or the player failed (log in ${WORK}/player.log)")
endif()
# Script logs reach both streams; the lines are taken from the output.
string(REPLACE ";" "," output "${output}")
string(REPLACE "\n" ";" lines "${output}")
list(FILTER lines INCLUDE REGEX "^procedural ")
string(REPLACE ";" "\n" got "${lines}")
file(WRITE ${WORK}/lines.txt "${got}\n")
file(READ ${EXPECTED} expected)
if(NOT "${got}\n" STREQUAL "${expected}")
  message("${got}")
  message(FATAL_ERROR "the probe's lines (${WORK}/lines.txt) differ from ${EXPECTED}")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000016.png ${GOLDENS}/procedural-quad-frame000016.png 2
  RESULT_VARIABLE compared OUTPUT_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "frame 16 differs from its golden; it is kept as ${WORK}/frames/frame-000016.png")
endif()
