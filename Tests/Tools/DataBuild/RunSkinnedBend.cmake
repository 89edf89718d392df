# Writes the skinned-bend bundle twice on the player's ES 3 device: with the
# player setting gpuSkinning off (skinning on CPU jobs) and on (transform
# feedback into the renderer's own vertex buffer), and once asking for the
# ES 2.0 device (CPU jobs there); runs each for 20 frames of the virtual
# clock and compares frame 20 with its golden; the two ES 3 frames must also
# match each other within the golden tolerance.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DCOMPARE=<framecompare>
#         -DSOURCE=<SkinnedBend folder> -DRESOURCES=<default resources> -DASSEMBLIES=<dlls>
#         -DGOLDENS=<folder> -DWORK=<folder> -P RunSkinnedBend.cmake
file(REMOVE_RECURSE ${WORK})
file(READ ${SOURCE}/mainData.txt description)
foreach(level cpu gpu es2)
  set(bundle ${WORK}/${level})
  file(MAKE_DIRECTORY ${bundle}/Data/Managed)
  file(COPY ${SOURCE}/BendTint.shader DESTINATION ${bundle})
  file(COPY ${RESOURCES} DESTINATION ${bundle}/Data)
  file(COPY ${ASSEMBLIES} DESTINATION ${bundle}/Data/Managed)
  if(level STREQUAL "gpu")
    string(REPLACE "gpuSkinning = false" "gpuSkinning = true" text "${description}")
  elseif(level STREQUAL "es2")
    string(REPLACE "targetGlesGraphics = -1" "targetGlesGraphics = 1" text "${description}")
  else()
    set(text "${description}")
  endif()
  file(WRITE ${bundle}/mainData.txt "${text}")
  execute_process(COMMAND ${DATABUILD} ${bundle}/mainData.txt ${bundle}/Data/mainData
    RESULT_VARIABLE built OUTPUT_VARIABLE built_output ERROR_VARIABLE built_output)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the data-build tool refused the bundle: ${built_output}")
  endif()
  execute_process(
    COMMAND ${PLAYER} --bundle ${bundle} --home ${WORK}/home-${level} --headless --clock virtual --frames 20
            --capture ${WORK}/frames-${level}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  set(all "${output}${errors}")
  file(WRITE ${WORK}/player-${level}.log "${all}")
  if(NOT status EQUAL 0)
    message("${all}")
    message(FATAL_ERROR "the ${level} player ended with status ${status}")
  endif()
  if(all MATCHES "Exception|missing!|Unable to find method|Bone influences|AddressSanitizer|runtime error:")
    message("${all}")
    message(FATAL_ERROR "a script or the player failed (log in ${WORK}/player-${level}.log)")
  endif()
  if(level STREQUAL "es2")
    set(device "Creating OpenGLES2.0 graphics device")
  else()
    set(device "Creating OpenGL ES 3.0 graphics device")
  endif()
  foreach(line "${device}"
               "bend: angle 45, bones 2, quality Bones2, root Lower, mesh Column 10")
    string(FIND "${all}" "${line}" found)
    if(found EQUAL -1)
      message("${all}")
      message(FATAL_ERROR "the ${level} player's log lacks: ${line}")
    endif()
  endforeach()
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames-${level}/frame-000020.png ${GOLDENS}/skinned-bend-frame000020.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report)
  message("${level}: ${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "the ${level} frame 20 differs from its golden; it is kept as ${WORK}/frames-${level}/frame-000020.png")
  endif()
endforeach()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames-cpu/frame-000020.png ${WORK}/frames-gpu/frame-000020.png 2
  RESULT_VARIABLE compared OUTPUT_VARIABLE report)
message("CPU against GPU: ${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the CPU-skinned and GPU-skinned frames differ")
endif()
