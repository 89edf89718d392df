# Runs the player on the built bundle for a few frames and checks that it
# exits with status 0 and that the sample level's script component logged
# its position moving one step a frame through the engine log. With
# LEVELS set it runs twelve frames and checks that level 0's script loads
# level 1 asynchronously on its third frame, that level 0's assets no one
# uses any more are unloaded before level 1's script reports the loaded
# level, and that the object level 0 kept is still there.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle folder> [-DLEVELS=1] -P RunSamplePlayer.cmake
set(frames 4)
if(LEVELS)
  set(frames 12)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/PlayerRun.cmake)
run_player_frames(${frames})
foreach(line
    "SampleMover started at \\(0\\.00, 0\\.00, 0\\.00\\)"
    "SampleMover frame 1 position \\(0\\.50, 0\\.00, 0\\.00\\)"
    "SampleMover frame 2 position \\(1\\.00, 0\\.00, 0\\.00\\)"
    "SampleMover frame 3 position \\(1\\.50, 0\\.00, 0\\.00\\)")
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "the player's output lacks a line matching: ${line}")
  endif()
endforeach()
if(LEVELS)
  # Each line in order, the next searched after the previous one.
  set(rest "${output}")
  foreach(line
      "SampleMover frame 3 position"
      "SampleLevels: loading level 1"
      "unused Assets to reduce memory usage"
      "SampleLevels: level 1 of 2 loaded"
      "SampleLevels: kept object found")
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the player's output lacks, in its order, the line: ${line}")
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    if(line MATCHES "loading level" AND before MATCHES "SampleMover frame 4 ")
      message(FATAL_ERROR "level 1 was requested after the third frame")
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
  # Level 0's moving root went with its level.
  if(rest MATCHES "SampleMover frame 1[0-2] ")
    message(FATAL_ERROR "level 0's root is still updated after level 1 loaded")
  endif()
endif()
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror" "is missing")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
