# Runs the player twice on the scripted particle fixture bundle for 100
# frames of the virtual clock. The logger script's lines must be the same in
# both runs: first the 80 rows of the checked-in frame table (counts of
# Looping, Burst and Spark, and whether Burst and Spark play), then the four
# lines of its Simulate and Emit calls.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DTABLE=<table> -DWORK=<folder> -P RunParticlesTable.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run 1 2)
  execute_process(
    COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home${run} --headless --clock virtual --frames 100
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 90)
  if(NOT status EQUAL 0)
    message("${output}${errors}")
    message(FATAL_ERROR "run ${run}: the player ended with status ${status}")
  endif()
  if("${output}${errors}" MATCHES "Exception|missing!|Unable to find method")
    message("${output}${errors}")
    message(FATAL_ERROR "run ${run}: the script failed")
  endif()
  string(REGEX MATCHALL "particle table: [^\n]*" lines "${output}")
  set(rows "")
  set(calls "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^particle table: " "" line "${line}")
    if(line MATCHES "^[0-9]")
      string(APPEND rows "${line}\n")
    else()
      string(APPEND calls "${line}\n")
    endif()
  endforeach()
  file(WRITE ${WORK}/rows${run}.txt "${rows}")
  set(calls${run} "${calls}")
endforeach()
file(READ ${WORK}/rows1.txt first)
file(READ ${WORK}/rows2.txt second)
file(READ ${TABLE} expected)
string(REGEX REPLACE "#[^\n]*\n" "" expected "${expected}")
if(NOT first STREQUAL expected)
  message("${first}")
  message(FATAL_ERROR "the script's frame table differs from ${TABLE}; this run's is in ${WORK}/rows1.txt")
endif()
if(NOT second STREQUAL first)
  message(FATAL_ERROR "the two runs logged different tables (${WORK}/rows1.txt, ${WORK}/rows2.txt)")
endif()
# A burst of 20 particles living 0.5 s: alive after 0.25 s, gone after 0.55 s,
# alive again when simulated from the start; five emitted into a cleared system.
set(wanted "simulate 0.25 from the start 20\nsimulate 0.3 more 0\nsimulate 0.3 from the start 20\nemit 5 5\n")
foreach(run 1 2)
  if(NOT "${calls${run}}" STREQUAL "${wanted}")
    message(FATAL_ERROR "run ${run}: the Simulate and Emit lines were\n${calls${run}}instead of\n${wanted}")
  endif()
endforeach()
