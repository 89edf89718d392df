# Runs the player on the scripted-particles bundle for 90 frames of the
# virtual clock. Its script must log the effect played with its child (the
# system under a child without one left alone), then stopped with it, then
# gone; the five legacy particles emitted by hand; the compute buffer's
# sizes, its "GetRef" after disposal, the kernel look-ups and the refused
# dispatch; the collision events a ledge's script reads when rain hits it,
# naming the ledge's collider. Frame 30 (particles rising, the legacy puffs, the label reading
# "Playing") and frame 90 (no particles, the label reading "Stopped") must
# match their goldens.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DWORK=<folder> -P RunParticlesScripted.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 90
          --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 90)
set(all "${output}${errors}")
file(WRITE ${WORK}/player.log "${all}")
if(NOT status EQUAL 0)
  message("${all}")
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
# The script's own report of the exception it caught is not a failure.
string(REPLACE "after dispose NullReferenceException: GetRef" "after dispose (caught GetRef)" unexpected "${all}")
if(unexpected MATCHES "Exception|missing!|Unable to find method|AddressSanitizer|runtime error:")
  message("${all}")
  message(FATAL_ERROR "a script or the player failed (log in ${WORK}/player.log)")
endif()
set(expected
  "effect label: Ready font Arial"
  "effect played: loop True, Effect playing 0, Spark playing 0, Hidden stopped 0"
  "effect at frame 20: alive True, Effect playing [1-9][0-9]*, Spark playing [1-9][0-9]*, Hidden stopped 0"
  "effect stopped: alive True, Effect playing [1-9][0-9]*, Spark playing [1-9][0-9]*, Hidden stopped 0"
  "effect gone: Effect stopped 0, Spark stopped 0, Hidden stopped 0, legacy 0"
  "legacy emitted: 5 particles, rotation 90, tiles 4"
  "compute: buffer 10 x 4, after dispose NullReferenceException: GetRef, kernel 0 -1"
  "Platform does not support compute shaders"
  "rain hit: Rain events [1-4] \\(safe [1-4]\\), collider Ledge, normal \\(0.0, 1.0, 0.0\\), none for 0 and 0")
foreach(line IN LISTS expected)
  if(NOT all MATCHES "${line}")
    message("${all}")
    message(FATAL_ERROR "the player's log lacks a line matching: ${line}")
  endif()
endforeach()
foreach(frame 30 90)
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames/frame-0000${frame}.png ${GOLDENS}/particles-scripted-frame0000${frame}.png 2
    RESULT_VARIABLE compared
    OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame ${frame} differs from its golden; it is kept as ${WORK}/frames/frame-0000${frame}.png")
  endif()
endforeach()
