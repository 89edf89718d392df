# Runs the player on the content fixture's bundle: its scene's script loads
# the panel prefab by its resources path and makes a copy, and logs what the
# bound fields of both reach. The values and references the descriptions
# set must be there, in the prefab and in the copy alike, the references
# pointing into each one's own tree.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle folder> -P RunContentFixture.cmake
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --headless --frames 3
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(what loaded copy)
  set(line "FixtureLoader: ${what} [^ ]* count=7 title=Hello target=Target label=from the label rows=Row_1;Row_2; own=True")
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "the player's output lacks a line matching: ${line}")
  endif()
endforeach()
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror" "has no panel" "nothing at")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
