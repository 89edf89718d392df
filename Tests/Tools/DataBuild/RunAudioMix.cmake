# Runs the player on the audio fixture bundle with SDL's disk driver and
# checks the mix it leaves: the 2D tone at centre pan, the 3D tone at its
# linear rolloff's gain (10 units with 1..11 gives 0.1), the low-passed tone
# at least 18 dB down, and the script filter's 3000 Hz pattern.
#   cmake -DPLAYER=<player> -DTOOL=<audiofixture> -DBUNDLE=<bundle> -DWORK=<folder> -P RunAudioMix.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${WORK}/mix.raw
          ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --frames 40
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
# Mono at centre pan puts cos(pi/4) of the clip's 0.5 on each side.
execute_process(
  COMMAND ${TOOL} check ${WORK}/mix.raw 480:0.33:0.38 1000:0.030:0.041 6000:0:0.044 3000:0.19:0.21
  RESULT_VARIABLE checked
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the mix does not hold the expected tones")
endif()
