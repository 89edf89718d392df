# Runs the player headless on the text scenarios' bundle for four frames on
# the virtual clock with a frame capture: the driver's checks must all pass,
# the batch and vertex counts come first, then the first frame (a button
# with an outlined caption, a tagged label and a Chinese label cut by the
# panel's soft edge), the second (one label's text changed) and the third
# (after a forced font texture rebuild, the labels redrawn) must match their
# goldens, which were drawn with the font packages named in fonts.txt.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare> -DGOLDENS=<folder>
#         -DFONTS=<font-packages.txt> -DWORK=<scratch folder> -P RunTextScenarios.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home/Documents ${WORK}/frames)
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 4
          --capture ${WORK}/frames
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 90)
set(log "${output}${errors}")
message("${log}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if(log MATCHES "text check failed")
  message(FATAL_ERROR "a text scenario check failed")
endif()
if(NOT log MATCHES "text scenarios done: [0-9]+ checks, 0 failed")
  message(FATAL_ERROR "the text scenarios did not run to their end")
endif()
# One batch for the sheet's 9 + 15 quads, one for the font's 25 + 19 + 16.
if(NOT log MATCHES "text first frame: 2 batches, triangles 48 120")
  message(FATAL_ERROR "the first frame's batches are not 48 and 120 triangles")
endif()
foreach(bad "[Ee]xception" "Couldn't" "(^|[^_])[Ee]rror")
  if(log MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
# The goldens hold for the font packages they were drawn with.
file(READ ${GOLDENS}/fonts.txt drawn_with)
file(READ ${FONTS} installed)
if(NOT drawn_with STREQUAL installed)
  message(FATAL_ERROR "the goldens were drawn with\n${drawn_with}but the bundle has\n${installed}")
endif()
if(NOT log MATCHES "text language at start: English")
  message(FATAL_ERROR "a first start does not begin in English")
endif()
# A second start in the same home begins in the language the first chose.
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 2
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 90)
if(NOT status EQUAL 0 OR NOT "${output}${errors}" MATCHES "text language at start: Chinese")
  message(FATAL_ERROR "the second start does not begin in the stored language:\n${output}${errors}")
endif()
foreach(frame 000001 000002 000003)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-${frame}.png ${GOLDENS}/text-frame-${frame}.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept as ${WORK}/frames/frame-${frame}.png")
  endif()
endforeach()
