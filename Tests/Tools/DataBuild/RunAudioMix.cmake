# Runs the player on the audio fixture bundle with SDL's disk driver and
# checks the mix it leaves: the 2D tone at centre pan, the 3D tone at its
# linear rolloff's gain (10 units with 1..11 gives 0.1), the low-passed tone
# at least 18 dB down, the script filter's 3000 Hz pattern and the 4500 Hz
# sine a clipless source plays from its script filter; a script's
# tone scheduled a quarter second ahead starts on the mix frame it logged
# (plus the output's one block of 480 frames ahead of the DSP clock), and its
# camera texture over a synthetic camera receives 640 x 480 frames. A
# script's one-shot at half volume (2500 Hz) and its clip played 2 units
# ahead under logarithmic rolloff (3500 Hz) each reach the mix at 0.3 x 0.5
# x cos(pi/4) from 0.1 s after the frame it logs after each; the
# lines that script logs ("sounds: frame N ...", its
# microphone's file-fed recording among them) must equal EXPECTED.
# The last captured frame shows the camera texture on its quad as GOLDEN.
#   cmake -DPLAYER=<player> -DTOOL=<audiofixture> -DBUNDLE=<bundle> -DWORK=<folder>
#         -DEXPECTED=<text> -DCOMPARE=<framecompare> -DGOLDEN=<png> -P RunAudioMix.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} micfile ${WORK}/mic.raw RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the microphone's file could not be written")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${WORK}/mix.raw
          "NUVRA_RECORD_DEVICES=Mic=${WORK}/mic.raw;Mic=${WORK}/mic.raw"
          "NUVRA_SYNTHETIC_CAMERAS=Synthetic|0|2|30-30"
          ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --frames 40 --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if("${output}${errors}" MATCHES "FMOD failed|Failed to load the sound")
  message(FATAL_ERROR "audio did not start or a clip was refused")
endif()
# Mono at centre pan puts cos(pi/4) of the clip's 0.5 on each side. The
# script's two sounds start with the script, which under load may be well
# after the level's sources: each one's stretch is taken from the frame the
# script logged just after playing it (plus a block of 480 being mixed and
# the output's block of 480).
foreach(sound one-shot "clip at a point")
  string(REGEX MATCH "${sound} playing by frame ([0-9]+)" logged "${output}${errors}")
  if(NOT logged)
    message(FATAL_ERROR "the script did not log where its ${sound} plays")
  endif()
  math(EXPR from "${CMAKE_MATCH_1} + 960")
  list(APPEND script_from ${from})
endforeach()
list(GET script_from 0 shot_from)
list(GET script_from 1 point_from)
execute_process(
  COMMAND ${TOOL} check ${WORK}/mix.raw 480:0.33:0.38 1000:0.030:0.041 6000:0:0.044 3000:0.19:0.21 4500:0.13:0.17
          2500:0.095:0.117@${shot_from} 3500:0.095:0.117@${point_from}
  RESULT_VARIABLE checked
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the mix does not hold the expected tones")
endif()
string(REGEX MATCH "scheduled start frame ([0-9]+)" scheduled "${output}${errors}")
if(NOT scheduled)
  message(FATAL_ERROR "the script did not log its scheduled start")
endif()
set(scheduled_frame ${CMAKE_MATCH_1})
string(REGEX MATCH "scheduled call returned at frame ([0-9]+)" returned "${output}${errors}")
if(NOT returned)
  message(FATAL_ERROR "the script did not log when its scheduling call returned")
endif()
# A start the call reached only after it was due (a main thread starved of
# the processor for the quarter second) begins as soon as the call is in:
# never before its frame, and within the block after the call's.
set(onset_lag 480)
if(CMAKE_MATCH_1 GREATER_EQUAL scheduled_frame)
  math(EXPR onset_lag "${CMAKE_MATCH_1} - ${scheduled_frame} + 960")
  message("the scheduling call returned at frame ${CMAKE_MATCH_1}, after its start: the onset may lie ${onset_lag} frames after it")
endif()
execute_process(
  COMMAND ${TOOL} onset ${WORK}/mix.raw 1500 ${scheduled_frame} 0.3536 ${onset_lag}
  RESULT_VARIABLE onset
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT onset EQUAL 0)
  message(FATAL_ERROR "the scheduled tone does not start on its frame")
endif()
foreach(line "camera frame 640x480 from Synthetic top left light True" "output data sounding True")
  string(FIND "${output}${errors}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the log lacks \"${line}\"")
  endif()
endforeach()
# The log reaches standard output and standard error alike: standard output's
# lines are compared.
string(REGEX MATCHALL "sounds: frame [^\n]*" sounds "${output}")
string(REPLACE ";" "\n" sounds "${sounds}")
file(WRITE ${WORK}/sounds.txt "${sounds}\n")
file(READ ${EXPECTED} expected)
if(NOT "${sounds}\n" STREQUAL "${expected}")
  message("${sounds}")
  message(FATAL_ERROR "the script's sound log differs from ${EXPECTED}; this run's is in ${WORK}/sounds.txt")
endif()
if(NOT EXISTS ${WORK}/frames/frame-000040.png)
  message(FATAL_ERROR "the player captured no frame 40 into ${WORK}/frames")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000040.png ${GOLDEN} 2
  RESULT_VARIABLE compared
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "frame 40 differs from ${GOLDEN}; it is kept as ${WORK}/frames/frame-000040.png")
endif()
file(GLOB frames ${WORK}/frames/frame-*.png)
list(REMOVE_ITEM frames ${WORK}/frames/frame-000040.png)
if(frames)
  file(REMOVE ${frames})
endif()
