# Runs each level of the cases folder twice in the player (headless, on the
# virtual clock; the first run with no job workers, so every job runs on the
# main thread, the second with three) and compares the
# lines its scripts log, those matching the prefix (a regular expression),
# with the case's .expected text next to it; both runs must give exactly
# those lines. Each case is appended to the bundle's own main data
# description and written with the data-build tool into a bundle of its own
# next to the built one's shared assets, with the built bundle's assemblies
# and those given as EXTRA (a list of files); a case line
# "# assemblies: <list>" replaces the description's assembly names. With
# COMPARE and GOLDENS given, a case line "# capture: <frames>" captures the
# first run's frames and compares each frame named with the golden
# <case>-frame<NNNNNN>.png of the goldens folder.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<built bundle>
#         -DBASE=<main data description> -DCASES=<folder> -DWORK=<folder>
#         -DFRAMES=N -DPREFIX=<regex> [-DEXTRA=<assemblies>]
#         [-DCOMPARE=<framecompare> -DGOLDENS=<folder>] -P RunScriptedLevels.cmake
file(GLOB cases ${CASES}/*.txt)
if(NOT cases)
  message(FATAL_ERROR "no cases in ${CASES}")
endif()
file(READ ${BASE} base)
set(failures "")
foreach(case IN LISTS cases)
  get_filename_component(name ${case} NAME_WE)
  set(bundle ${WORK}/${name})
  file(REMOVE_RECURSE ${bundle})
  file(MAKE_DIRECTORY ${bundle}/Data/Managed)
  file(COPY ${BUNDLE}/Data/sharedassets0.assets DESTINATION ${bundle}/Data)
  if(EXISTS "${BUNDLE}/Data/nuvra default resources")
    file(COPY "${BUNDLE}/Data/nuvra default resources" DESTINATION ${bundle}/Data)
  endif()
  file(GLOB assemblies ${BUNDLE}/Data/Managed/*.dll)
  file(COPY ${assemblies} ${EXTRA} DESTINATION ${bundle}/Data/Managed)
  file(READ ${case} text)
  set(description "${base}")
  if(text MATCHES "\n# assemblies: ([^\n]+)\n")
    string(REGEX REPLACE "m_AssemblyNames = \\[[^]]*\\]" "m_AssemblyNames = [${CMAKE_MATCH_1}]" description "${description}")
  endif()
  file(WRITE ${bundle}/mainData.txt "${description}\n${text}")
  execute_process(COMMAND ${DATABUILD} ${bundle}/mainData.txt ${bundle}/Data/mainData
    RESULT_VARIABLE built OUTPUT_VARIABLE built_output ERROR_VARIABLE built_output)
  if(NOT built EQUAL 0)
    list(APPEND failures "${name}: the data-build tool refused the case: ${built_output}")
    continue()
  endif()
  set(captured "")
  if(COMPARE AND text MATCHES "\n# capture: ([0-9 ]+)\n")
    string(REPLACE " " ";" captured "${CMAKE_MATCH_1}")
  endif()
  set(runs "")
  foreach(run 1 2)
    set(capture "")
    if(run EQUAL 1)
      set(workers 0)
      if(captured)
        file(REMOVE_RECURSE ${WORK}/${name}-frames)
        set(capture --capture ${WORK}/${name}-frames)
      endif()
    else()
      set(workers 3)
    endif()
    execute_process(COMMAND ${PLAYER} --bundle ${bundle} --headless --clock virtual --frames ${FRAMES} -job-workers ${workers} ${capture}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
    file(WRITE ${WORK}/${name}-run${run}.log "${output}${errors}")
    if(NOT status STREQUAL "0")
      list(APPEND failures "${name}: run ${run} ended with '${status}' (log in ${WORK}/${name}-run${run}.log)")
      continue()
    endif()
    if("${output}${errors}" MATCHES "AddressSanitizer|LeakSanitizer|runtime error:")
      list(APPEND failures "${name}: run ${run}'s output has a sanitizer report")
    endif()
    string(REPLACE ";" "," output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    list(FILTER lines INCLUDE REGEX "^${PREFIX}")
    string(REPLACE ";" "\n" got "${lines}")
    file(WRITE ${WORK}/${name}-run${run}.lines "${got}\n")
    file(READ ${CASES}/${name}.expected expected)
    if(NOT "${got}\n" STREQUAL "${expected}")
      list(APPEND failures "${name}: the lines of run ${run} (${WORK}/${name}-run${run}.lines) differ from ${CASES}/${name}.expected")
    endif()
    if(capture)
      foreach(frame IN LISTS captured)
        string(LENGTH "${frame}" digits)
        math(EXPR pad "6 - ${digits}")
        string(REPEAT "0" ${pad} zeros)
        set(shot ${WORK}/${name}-frames/frame-${zeros}${frame}.png)
        execute_process(COMMAND ${COMPARE} ${shot} ${GOLDENS}/${name}-frame${zeros}${frame}.png 2
          RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
        if(NOT compared EQUAL 0)
          list(APPEND failures "${name}: frame ${frame} differs from its golden (${report}); it is kept as ${shot}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()
