# Writes the skinned-animator bundle in three forms on the player's ES 3
# device: "normal" (the animator keeps its transform hierarchy and writes
# the bone Transforms), "optimised" (no hierarchy, no bone Transforms: the
# animator's skeleton pose is turned into skin matrices by jobs on three
# workers, and the CPU skinning jobs deform the column) and "optimised-gpu"
# (the same matrices, the column deformed by transform feedback). Each runs 20 frames of the virtual clock; frame 20 must match the
# scripted bend's golden, and the "skin:" lines of both, prefixed with the
# form, must equal the checked-in log.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DCOMPARE=<framecompare>
#         -DSOURCE=<SkinnedAnimator folder> -DSHADER=<BendTint.shader> -DRESOURCES=<default resources>
#         -DASSEMBLIES=<dlls> -DGOLDENS=<folder> -DWORK=<folder> -P RunSkinnedAnimator.cmake
file(REMOVE_RECURSE ${WORK})
file(READ ${SOURCE}/mainData.txt description)
set(lines "")
foreach(form normal optimised optimised-gpu)
  set(bundle ${WORK}/${form})
  file(MAKE_DIRECTORY ${bundle}/Data/Managed)
  file(COPY ${SHADER} DESTINATION ${bundle})
  file(COPY ${RESOURCES} DESTINATION ${bundle}/Data)
  file(COPY ${ASSEMBLIES} DESTINATION ${bundle}/Data/Managed)
  set(text "${description}")
  if(form MATCHES "^optimised")
    string(REPLACE "m_HasTransformHierarchy = true" "m_HasTransformHierarchy = false" text "${text}")
    string(REPLACE "m_Bones = [&51, &53]" "m_Bones = []" text "${text}")
  endif()
  if(form STREQUAL "optimised-gpu")
    string(REPLACE "gpuSkinning = false" "gpuSkinning = true" text "${text}")
  endif()
  file(WRITE ${bundle}/mainData.txt "${text}")
  execute_process(COMMAND ${DATABUILD} ${bundle}/mainData.txt ${bundle}/Data/mainData
    RESULT_VARIABLE built OUTPUT_VARIABLE built_output ERROR_VARIABLE built_output)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the data-build tool refused the ${form} bundle: ${built_output}")
  endif()
  execute_process(
    COMMAND ${PLAYER} --bundle ${bundle} --home ${WORK}/home-${form} --headless --clock virtual --frames 20
            -job-workers 3 --capture ${WORK}/frames-${form}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  set(all "${output}${errors}")
  file(WRITE ${WORK}/player-${form}.log "${all}")
  if(NOT status EQUAL 0)
    message("${all}")
    message(FATAL_ERROR "the ${form} player ended with status ${status}")
  endif()
  if(all MATCHES "Exception|missing!|Unable to find method|Bone influences|do not match|AddressSanitizer|runtime error:")
    message("${all}")
    message(FATAL_ERROR "a script or the player failed (log in ${WORK}/player-${form}.log)")
  endif()
  # The script's lines reach both streams; the standard output holds them once.
  string(REGEX MATCHALL "skin: [^\r\n]*" found "${output}")
  foreach(line IN LISTS found)
    string(APPEND lines "${form} ${line}\n")
  endforeach()
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames-${form}/frame-000020.png ${GOLDENS}/skinned-bend-frame000020.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report)
  message("${form}: ${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "the ${form} frame 20 differs from the bend's golden; it is kept as ${WORK}/frames-${form}/frame-000020.png")
  endif()
endforeach()
file(WRITE ${WORK}/log.txt "${lines}")
file(READ ${SOURCE}/expected-log.txt expected)
if(NOT lines STREQUAL expected)
  message("${lines}")
  message(FATAL_ERROR "the skin lines differ from ${SOURCE}/expected-log.txt (written to ${WORK}/log.txt)")
endif()
