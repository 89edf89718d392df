# Runs the player headless on the game's bundle with a fresh home and checks
# that the start-up road reaches the login scene: steps 1 to 4 logged by the
# controller and handed to the SDK bridge, in order.
#   MODE=bundles     the eleven start-up bundles load from the streaming assets
#   MODE=downloaded  a copy in the home's Documents wins over the shipped one
#   MODE=corrupt     a broken downloaded copy is refused with an error and
#                    the batch still ends
#   MODE=local       built-in resources: the content rebuilt with the local
#                    switch on; no bundle opens and step 2 passes to step 3
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch folder> -DMODE=<mode> -P RunGameStartup.cmake
# A failed run keeps the player's log beside its home and says where.
include(${CMAKE_CURRENT_LIST_DIR}/../Windows/Hosted/BuildDriverBundle.cmake)
set(home ${WORK}/home-${MODE})
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home}/Documents)
set(bundle ${BUNDLE})
set(startup config font ui_common ui_login ui_loading ui_message ui_mask sound_ui effect_common icon_common bg_login)

if(MODE STREQUAL "downloaded")
  file(COPY_FILE ${BUNDLE}/Data/Raw/ui_login.nuvra3d ${home}/Documents/ui_login.nuvra3d)
elseif(MODE STREQUAL "corrupt")
  file(WRITE ${home}/Documents/ui_mask.nuvra3d "NuvraRaw but nothing a bundle holds")
elseif(MODE STREQUAL "local")
  set(bundle ${WORK}/bundle-local)
  file(REMOVE_RECURSE ${bundle} ${WORK}/content-local)
  file(COPY ${BUNDLE}/ DESTINATION ${bundle})
  file(REMOVE_RECURSE ${bundle}/Data/Raw)
  file(COPY ${CONTENT}/ DESTINATION ${WORK}/content-local)
  file(READ ${WORK}/content-local/Scenes/start.scene scene)
  string(REPLACE "  + GameController\n" "  + GameController localResources=true\n" scene "${scene}")
  file(WRITE ${WORK}/content-local/Scenes/start.scene "${scene}")
  execute_process(
    COMMAND ${DATABUILD} --content ${WORK}/content-local ${bundle}/Data --art ${ART} Game.dll Assembly-NuvraScript.dll
    RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 900)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the local content did not build (${status}):\n${built}")
  endif()
endif()

# The bare start ends at the login window, which waits for the player: the
# run lasts until the bridge has the window's last step, however long the
# machine takes, and a start that never gets there is stopped after 100 s.
set(out ${WORK}/startup-${MODE}-output.txt)
file(REMOVE ${out})
execute_process(
  COMMAND sh -c "'${PLAYER}' --bundle '${bundle}' --home '${home}' --headless > '${out}' 2>&1 & pid=$!; i=0; \
while kill -0 $pid 2>/dev/null && ! grep -q 'sdk step 6' '${out}'; do \
  i=$((i + 1)); if [ $i -gt 1000 ]; then kill -KILL $pid; wait $pid; echo 'no login window within 100 s' >> '${out}'; exit 124; fi; \
  sleep 0.1; done; \
kill -TERM $pid 2>/dev/null; wait $pid"
  RESULT_VARIABLE status TIMEOUT 150)
file(READ ${out} log)
message("${log}")
if(NOT status EQUAL 0)
  fail_driver_run(startup-${MODE} "the player ended with status ${status}")
endif()

# The steps in order, each reaching the bridge.
set(rest "${log}")
foreach(step 1 2 3 4)
  string(FIND "${rest}" "game step ${step}" at)
  if(at LESS 0)
    fail_driver_run(startup-${MODE} "step ${step} was not reported (in order)")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
  if(NOT rest MATCHES "sdk step ${step}")
    fail_driver_run(startup-${MODE} "step ${step} did not reach the SDK bridge")
  endif()
endforeach()
# Each line reaches the log twice (the engine log and standard output); a
# second start would show as more first steps than second ones.
string(REGEX MATCHALL "\\[DEBUG\\] game step 1\n" firsts "${log}")
string(REGEX MATCHALL "\\[DEBUG\\] game step 2\n" seconds "${log}")
list(LENGTH firsts first_count)
list(LENGTH seconds second_count)
if(NOT first_count EQUAL second_count)
  fail_driver_run(startup-${MODE} "step 1 was reported ${first_count} times, step 2 ${second_count} times")
endif()

if(MODE STREQUAL "local")
  if(log MATCHES "bundle [^ ]+ loaded")
    fail_driver_run(startup-${MODE} "a bundle opened in local mode")
  endif()
else()
  foreach(name ${startup})
    set(packaged 1)
    if(MODE STREQUAL "downloaded" AND name STREQUAL "ui_login")
      set(packaged 0)
    endif()
    if(MODE STREQUAL "corrupt" AND name STREQUAL "ui_mask")
      if(NOT log MATCHES "bundle ui_mask did not open from file://[^\n]*Documents/ui_mask.nuvra3d")
        fail_driver_run(startup-${MODE} "the broken copy of ui_mask was not reported")
      endif()
      continue()
    endif()
    if(NOT log MATCHES "bundle ${name} loaded, packaged ${packaged}")
      fail_driver_run(startup-${MODE} "bundle ${name} did not load (packaged ${packaged})")
    endif()
  endforeach()
endif()

set(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "[Mm]issing" "not found" "already registered")
if(NOT MODE STREQUAL "corrupt")
  list(APPEND bad "(^|[^_])[Ee]rror")
endif()
foreach(pattern ${bad})
  if(log MATCHES "${pattern}")
    fail_driver_run(startup-${MODE} "the player's output has a line matching: ${pattern}")
  endif()
endforeach()
