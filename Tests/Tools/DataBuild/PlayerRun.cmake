# Included by the player-run scripts: runs PLAYER headless on BUNDLE for the
# given number of frames, shows what it printed, and fails unless it ended
# with status 0. Leaves its printing in `output` and `errors`.
macro(run_player_frames frames)
  execute_process(
    COMMAND ${PLAYER} --bundle ${BUNDLE} --headless --frames ${frames}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
  message("${output}${errors}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the player ended with status ${status}")
  endif()
endmacro()
