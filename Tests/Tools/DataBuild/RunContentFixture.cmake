# Runs the player on the content fixture's bundle: its scene's script loads
# a picture by name, then the panel prefab by its resources path, makes a copy and loads it again
# from its area's asset bundle, and logs what the bound fields of each
# reach (a char field among them, set as one character). The values and
# references the descriptions set must be there, in
# the three alike, the references pointing into each one's own tree.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle folder> -P RunContentFixture.cmake
include(${CMAKE_CURRENT_LIST_DIR}/PlayerRun.cmake)
run_player_frames(3)
if(NOT output MATCHES "FixtureLoader: picture card_7 32x48")
  message(FATAL_ERROR "the player's output lacks the fixture picture card_7 (32x48)")
endif()
foreach(what loaded copy bundle)
  set(line "FixtureLoader: ${what} [^ ]* count=7 title=Hello mark=U\\+2022 target=Target label=from the label rows=Row_1;Row_2; own=True")
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "the player's output lacks a line matching: ${line}")
  endif()
endforeach()
# The widget's fields name the shared sheet and picture: the objects load in
# the shared file and, from the bundle, across files.
foreach(what loaded copy bundle)
  set(line "FixtureLoader: ${what} art sprite=frame size=24x24 depth=12 type=Sliced material=fixture sheet=128x64 picture=card_7 32x48 frames=128x64;32x48;")
  if(NOT output MATCHES "${line}")
    message(FATAL_ERROR "the player's output lacks a line matching: ${line}")
  endif()
endforeach()
# The effect's renderer draws with the sheet's material and the built-in
# cube (24 vertices), reached in the engine's own resource file.
if(NOT output MATCHES "FixtureLoader: effect Spark\\(Clone\\) system=True material=fixture sheet=128x64 mesh=Cube 24")
  message(FATAL_ERROR "the player's output lacks the effect line (system, material fixture 128x64, mesh Cube 24)")
endif()
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror" "has no panel" "nothing at")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
