# Writes the skinned-cape bundle and runs it for 60 frames of the virtual
# clock twice: with three job workers (the cloth scene steps on a worker)
# and with none (its job runs on the main thread). Frame 60 of each must
# match the golden, and the two runs must draw the same frame.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DCOMPARE=<framecompare>
#         -DSOURCE=<SkinnedCape folder> -DSHADER=<BendTint.shader> -DRESOURCES=<default resources>
#         -DASSEMBLIES=<dlls> -DGOLDENS=<folder> -DWORK=<folder> -P RunSkinnedCape.cmake
file(REMOVE_RECURSE ${WORK})
set(bundle ${WORK}/bundle)
file(MAKE_DIRECTORY ${bundle}/Data/Managed)
file(COPY ${SHADER} DESTINATION ${bundle})
file(COPY ${SOURCE}/mainData.txt DESTINATION ${bundle})
file(COPY ${RESOURCES} DESTINATION ${bundle}/Data)
file(COPY ${ASSEMBLIES} DESTINATION ${bundle}/Data/Managed)
execute_process(COMMAND ${DATABUILD} ${bundle}/mainData.txt ${bundle}/Data/mainData
  RESULT_VARIABLE built OUTPUT_VARIABLE built_output ERROR_VARIABLE built_output)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the data-build tool refused the bundle: ${built_output}")
endif()
foreach(workers 3 0)
  execute_process(
    COMMAND ${PLAYER} --bundle ${bundle} --home ${WORK}/home-${workers} --headless --clock virtual --frames 60
            -job-workers ${workers} --capture ${WORK}/frames-${workers}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  set(all "${output}${errors}")
  file(WRITE ${WORK}/player-${workers}.log "${all}")
  if(NOT status EQUAL 0)
    message("${all}")
    message(FATAL_ERROR "the player on ${workers} workers ended with status ${status}")
  endif()
  if(all MATCHES "Exception|missing!|Cloth mesh|value must be|descriptor is invalid|Number of coefficients|AddressSanitizer|runtime error:")
    message("${all}")
    message(FATAL_ERROR "the cloth or the player failed (log in ${WORK}/player-${workers}.log)")
  endif()
  execute_process(
    COMMAND ${COMPARE} ${WORK}/frames-${workers}/frame-000060.png ${GOLDENS}/skinned-cape-frame000060.png 2
    RESULT_VARIABLE compared OUTPUT_VARIABLE report)
  message("${workers} workers: ${report}")
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "frame 60 on ${workers} workers differs from its golden; it is kept as ${WORK}/frames-${workers}/frame-000060.png")
  endif()
endforeach()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames-3/frame-000060.png ${WORK}/frames-0/frame-000060.png 0
  RESULT_VARIABLE compared OUTPUT_VARIABLE report)
message("3 workers against none: ${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the cape moved differently on the workers than on the main thread")
endif()
