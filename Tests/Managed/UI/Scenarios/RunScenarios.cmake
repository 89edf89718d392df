# Runs one group of the canvas UI scenarios in the player, headless on the
# virtual clock; the driver prints one line per row and a summary, which
# must count no failure. A group that takes input names its timeline.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DGROUP=<group> -DWORK=<scratch folder> [-DINPUT=<timeline>]
#         -P RunScenarios.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents)
set(input "")
if(INPUT)
  set(input --input ${INPUT})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env NUVRA_UI_SCENARIO=${GROUP}
          ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 120 ${input}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 100)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(log MATCHES "ui check [^\n]*FAILED")
  message(FATAL_ERROR "a scenario row failed")
endif()
# The scene's font settings are stored out of range (500, -3, 300): loading
# keeps them within 0..300.
if(NOT output MATCHES "ui font settings loaded: size 300, auto 0\\.\\.300, line height 1")
  message(FATAL_ERROR "the stored font settings did not load clamped")
endif()
if(NOT output MATCHES "ui checks ${GROUP}: [0-9]+, 0 failed")
  message(FATAL_ERROR "the scenario group '${GROUP}' did not run to its end")
endif()
