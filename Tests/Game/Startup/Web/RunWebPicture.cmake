# The bundle loader's web pictures in the running game against the local
# services: the driver's checks decide, and the services must have been
# asked for the picture exactly once.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -DSERVICES=<localservices>
#         -DPICTURE=<png> -P RunWebPicture.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../Windows/Hosted/BuildDriverBundle.cmake)
build_driver_bundle(web)
set(run ${WORK}/services-web)
file(REMOVE_RECURSE ${run})
file(MAKE_DIRECTORY ${run}/res)
file(COPY_FILE ${PICTURE} ${run}/res/picture.png)
execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/RunWebPicture.sh ${SERVICES} ${run} ${PLAYER} ${bundle} ${home}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
set(log "${output}${errors}")
string(REGEX MATCHALL "(web picture: |REQUEST )[^\n]*" lines "${log}")
string(REPLACE ";" "\n" lines "${lines}")
message("${lines}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}:\n${log}")
endif()
if(NOT log MATCHES "web picture: [0-9]+ checks, 0 failed")
  message(FATAL_ERROR "the web picture checks failed or did not finish")
endif()
# The http address and the short name are refused before any request.
foreach(refused "http://localhost:[0-9]+/res/1/picture.png" "https:\n")
  if(NOT log MATCHES "refused bundle name: ${refused}")
    message(FATAL_ERROR "no refusal of ${refused} was logged")
  endif()
endforeach()
string(REGEX MATCHALL "REQUEST GET /res/1/picture.png" asked "${log}")
list(LENGTH asked count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the services were asked for the picture ${count} times, not once")
endif()
drop_driver_bundle()
