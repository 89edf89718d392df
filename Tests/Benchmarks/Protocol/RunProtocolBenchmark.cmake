# The requests per second that 1, 10 and 50 protocol test clients of a
# development build complete against the loopback game server, and the
# server's rate for the same chain from the server script's plain client,
# in one run. Each count plays the same scenario twice, the player's
# clients first, the plain client next; the server times both alike (from
# its first connection to its last client done).
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle> -DCONTENT=<Content>
#         -DART=<art folder> -DWORK=<scratch> -DDRIVER=<driver dll> -DSOURCE=<source dir>
#         [-DCOUNTS=1;10;50] [-DROUNDS=<rounds of the chain per client>] -P RunProtocolBenchmark.cmake
cmake_minimum_required(VERSION 3.16)
if(NOT COUNTS)
  set(COUNTS 1 10 50)
endif()
if(NOT ROUNDS)
  set(ROUNDS 60)
endif()
set(DEVELOPMENT ON)
include(${SOURCE}/Tests/Game/Windows/Hosted/BuildDriverBundle.cmake)
build_driver_bundle(protocol-bench)
set(server "escript '${SOURCE}/Tools/GameServer/game_server.escript'")
set(literals "${SOURCE}/Game/Net/ProtocolLiterals.cs")

# Starts the server on the scenario, runs the client command with the
# server's port in PORT, and leaves the server's lines in the named file.
function(play_against scenario out client)
  file(REMOVE ${out})
  execute_process(
    COMMAND sh -c "${server} '${literals}' '${scenario}' > '${out}' 2>&1 & server=$!; \
sh '${SOURCE}/cmake/wait-for-line.sh' '${out}' PORT $server || { kill $server; exit 3; }; \
PORT=$(sed -n 's/^PORT //p' '${out}'); export PORT; ${client}; status=$?; wait; exit $status"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
  file(READ ${out} verdict)
  set(client_log "${output}${errors}" PARENT_SCOPE)
  set(client_status ${status} PARENT_SCOPE)
  set(server_lines "${verdict}" PARENT_SCOPE)
endfunction()

function(rate_of lines tag var)
  if(lines MATCHES "${tag} n=[0-9]+ requests=([0-9]+) us=([0-9]+) per_s=([0-9]+)")
    set(${var} ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(${var}_requests ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "no ${tag} line:\n${lines}")
  endif()
endfunction()

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
file(READ /proc/loadavg load)
string(STRIP "${load}" load)
message("protocol-bench: ${cores} cores, load ${load}, ${ROUNDS} rounds of the chain per client")
foreach(n IN LISTS COUNTS)
  set(scenario ${WORK}/protocol-bench-${n}.scenario)
  file(READ ${SOURCE}/Tools/GameServer/protocol_bench.scenario.in template)
  string(REPLACE "@CLIENTS@" "${n}" template "${template}")
  string(REPLACE "@ROUNDS@" "${ROUNDS}" template "${template}")
  file(WRITE ${scenario} "${template}")

  play_against(${scenario} ${WORK}/protocol-bench-${n}-harness.txt
    "NUVRA_GAME_SERVER_PORT=$PORT NUVRA_PROTOCOL_TEST_CLIENTS=${n} NUVRA_PROTOCOL_TEST_ROUNDS=${ROUNDS} \
'${PLAYER}' --bundle '${bundle}' --home '${home}' --headless --frames 1000000")
  if(NOT client_status EQUAL 0 OR NOT client_log MATCHES "protocol-bench: done" OR NOT server_lines MATCHES "\nOK")
    message(FATAL_ERROR "the harness run of ${n} clients failed (status ${client_status}):\n${client_log}\nserver: ${server_lines}")
  endif()
  rate_of("${server_lines}" CLIENTS harness)

  play_against(${scenario} ${WORK}/protocol-bench-${n}-plain.txt
    "${server} client '${literals}' $PORT ${n} ${ROUNDS}")
  if(NOT client_status EQUAL 0 OR NOT server_lines MATCHES "\nOK")
    message(FATAL_ERROR "the plain run of ${n} clients failed (status ${client_status}):\n${client_log}\nserver: ${server_lines}")
  endif()
  rate_of("${server_lines}" CLIENTS plain)

  math(EXPR permille "1000 * ${harness} / ${plain}")
  math(EXPR whole "${permille} / 1000")
  math(EXPR part "${permille} % 1000")
  string(LENGTH "${part}" digits)
  if(digits EQUAL 1)
    set(part "00${part}")
  elseif(digits EQUAL 2)
    set(part "0${part}")
  endif()
  message("protocol-bench: clients=${n} requests=${harness_requests} harness_per_s=${harness} plain_per_s=${plain} ratio=${whole}.${part}")
endforeach()
