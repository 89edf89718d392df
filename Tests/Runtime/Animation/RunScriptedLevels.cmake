# Runs each level of the cases folder twice in the player (through
# RunBrokenLevels.cmake) and compares the lines its script logs, those
# matching the prefix (a regular expression), with the case's .expected text next to it; both
# runs must give exactly those lines.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<built bundle>
#         -DBASE=<main data description> -DCASES=<folder> -DWORK=<folder>
#         -DFRAMES=N -DPREFIX=<text> -DRUNNER=<RunBrokenLevels.cmake> -P RunScriptedLevels.cmake
file(GLOB cases ${CASES}/*.txt)
set(failures "")
foreach(run 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPLAYER=${PLAYER} -DDATABUILD=${DATABUILD} -DBUNDLE=${BUNDLE} -DBASE=${BASE}
      -DCASES=${CASES} -DWORK=${WORK}/run${run} -DFRAMES=${FRAMES} -DMUST_SUCCEED=ON -P ${RUNNER}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: ${output}")
  endif()
  foreach(case IN LISTS cases)
    get_filename_component(name ${case} NAME_WE)
    get_filename_component(folder ${case} DIRECTORY)
    # The player writes each log line to both of its streams, which the
    # runner keeps one after the other: the first occurrence counts.
    file(STRINGS ${WORK}/run${run}/${name}.log lines REGEX "^${PREFIX}")
    list(REMOVE_DUPLICATES lines)
    string(REPLACE ";" "\n" got "${lines}")
    file(WRITE ${WORK}/run${run}/${name}.lines "${got}\n")
    file(READ ${folder}/${name}.expected expected)
    if(NOT "${got}\n" STREQUAL "${expected}")
      list(APPEND failures "run ${run}: ${name}: the logged lines (${WORK}/run${run}/${name}.lines) differ from ${folder}/${name}.expected")
    endif()
  endforeach()
endforeach()
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()
