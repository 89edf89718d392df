# Runs the player on main data files that are well formed but wrong in their
# meaning. Each case in the cases folder is a description: appended to the
# bundle's own main data description, or used alone when its first line is
# "# whole file". Each is written with the data-build tool into a bundle of
# its own next to the built one's shared assets and assemblies. The player
# must end within the time limit with status 0, or with status 1 and a
# message; a signal, a hang or a sanitizer report fails the case, and so does
# a missing line that the case lists after "# expect: " (a regular
# expression), and so does a line matching one listed after "# absent: ".
# With -DFRAMES=N the player runs N frames instead of 3; with
# -DMUST_SUCCEED=ON only status 0 passes. A case with a "# capture" line has
# its frames captured, and its expectations may name the first frame's size
# as @FRAME_WIDTH@ and @FRAME_HEIGHT@. A line "# input: <event>; <event>"
# plays those timeline events (see the player's --input). A line "# golden: <image> <frame>"
# compares that captured frame with the image in the golden folder (given
# with -DGOLDENS=<folder> -DCOMPARE=<framecompare>), and each "# probe: x,y,r,g,b"
# line names a pixel of it (y from the top) that must hold exactly that colour.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<built bundle>
#         -DBASE=<main data description> -DCASES=<folder> -DWORK=<folder>
#         [-DFRAMES=N] [-DMUST_SUCCEED=ON] [-DCLOCK=virtual] -P RunBrokenLevels.cmake
# CLOCK is the player's clock (real, 60 frames a second, by default).
file(GLOB cases ${CASES}/*.txt)
if(NOT cases)
  message(FATAL_ERROR "no cases in ${CASES}")
endif()
if(NOT FRAMES)
  set(FRAMES 3)
endif()
set(clock "")
if(CLOCK)
  set(clock --clock ${CLOCK})
endif()
file(READ ${BASE} base)
set(failures "")
foreach(case IN LISTS cases)
  get_filename_component(name ${case} NAME_WE)
  set(bundle ${WORK}/${name})
  file(REMOVE_RECURSE ${bundle})
  file(MAKE_DIRECTORY ${bundle}/Data)
  file(COPY ${BUNDLE}/Data/sharedassets0.assets DESTINATION ${bundle}/Data)
  if(EXISTS "${BUNDLE}/Data/nuvra default resources")
    file(COPY "${BUNDLE}/Data/nuvra default resources" DESTINATION ${bundle}/Data)
  endif()
  file(CREATE_LINK ${BUNDLE}/Data/Managed ${bundle}/Data/Managed SYMBOLIC)
  file(READ ${case} text)
  if(text MATCHES "^# whole file")
    set(description "${text}")
  else()
    set(description "${base}\n${text}")
  endif()
  file(WRITE ${bundle}/mainData.txt "${description}")
  execute_process(COMMAND ${DATABUILD} ${bundle}/mainData.txt ${bundle}/Data/mainData
    RESULT_VARIABLE built OUTPUT_VARIABLE built_output ERROR_VARIABLE built_output)
  if(NOT built EQUAL 0)
    list(APPEND failures "${name}: the data-build tool refused the case: ${built_output}")
    continue()
  endif()

  # "# input: <event>; <event>..." plays those events (the timeline's lines).
  set(input "")
  if(text MATCHES "\n# input: ([^\n]*)\n")
    string(REPLACE "; " "\n" timeline "${CMAKE_MATCH_1}")
    file(WRITE ${WORK}/${name}.input "${timeline}\n")
    set(input --input ${WORK}/${name}.input)
  endif()
  set(capture "")
  if(text MATCHES "\n# capture\n")
    file(REMOVE_RECURSE ${WORK}/${name}-frames)
    set(capture --capture ${WORK}/${name}-frames)
  endif()
  execute_process(
    COMMAND ${PLAYER} --bundle ${bundle} --headless --frames ${FRAMES} ${clock} ${capture} ${input}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
  set(all "${output}${errors}")
  file(WRITE ${WORK}/${name}.log "${all}")
  message("${name}: status ${status} (log in ${WORK}/${name}.log)")
  if(MUST_SUCCEED AND NOT status STREQUAL "0")
    list(APPEND failures "${name}: the player ended with '${status}', not 0")
    continue()
  endif()
  if(NOT (status STREQUAL "0" OR status STREQUAL "1"))
    list(APPEND failures "${name}: the player ended with '${status}'")
    continue()
  endif()
  if(status STREQUAL "1" AND all STREQUAL "")
    list(APPEND failures "${name}: the player failed without a message")
  endif()
  if(all MATCHES "AddressSanitizer|LeakSanitizer|runtime error:")
    list(APPEND failures "${name}: the player's output has a sanitizer report")
  endif()
  set(FRAME_WIDTH "no frame")
  set(FRAME_HEIGHT "no frame")
  if(capture AND EXISTS ${WORK}/${name}-frames/frame-000001.png)
    # The PNG header's width and height, big-endian at bytes 16 and 20.
    file(READ ${WORK}/${name}-frames/frame-000001.png header HEX OFFSET 16 LIMIT 8)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR FRAME_WIDTH "0x${width_hex}")
    math(EXPR FRAME_HEIGHT "0x${height_hex}")
  endif()
  if(capture AND text MATCHES "\n# golden: ([^ \n]+) ([0-9]+)\n")
    set(golden ${GOLDENS}/${CMAKE_MATCH_1})
    string(LENGTH "${CMAKE_MATCH_2}" digits)
    math(EXPR pad "6 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    set(frame ${WORK}/${name}-frames/frame-${zeros}${CMAKE_MATCH_2}.png)
    string(REGEX MATCHALL "# probe: [0-9,]+" probe_lines "${text}")
    set(probes "")
    foreach(probe IN LISTS probe_lines)
      string(SUBSTRING "${probe}" 9 -1 probe)
      list(APPEND probes ${probe})
    endforeach()
    execute_process(COMMAND ${COMPARE} ${frame} ${golden} 2 ${probes}
      RESULT_VARIABLE compared OUTPUT_VARIABLE compare_output ERROR_VARIABLE compare_output)
    if(NOT compared EQUAL 0)
      list(APPEND failures "${name}: ${frame} differs from ${golden}: ${compare_output}")
    endif()
  endif()
  string(CONFIGURE "${text}" text @ONLY)
  string(REGEX MATCHALL "# expect: [^\n]*" expectations "${text}")
  foreach(expectation IN LISTS expectations)
    string(SUBSTRING "${expectation}" 10 -1 pattern)
    if(NOT all MATCHES "${pattern}")
      list(APPEND failures "${name}: the player's output lacks a line matching: ${pattern}")
    endif()
  endforeach()
  string(REGEX MATCHALL "# absent: [^\n]*" absences "${text}")
  foreach(absence IN LISTS absences)
    string(SUBSTRING "${absence}" 10 -1 pattern)
    if(all MATCHES "${pattern}")
      list(APPEND failures "${name}: the player's output has a line it must not have: ${pattern}")
    endif()
  endforeach()
endforeach()
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()
