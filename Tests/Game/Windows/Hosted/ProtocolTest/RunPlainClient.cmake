# The server script's plain client through the protocol test chain against
# the server playing the timing scenario: every connection must pass, and
# both sides count the same requests.
#   cmake -DSOURCE=<source dir> -DWORK=<scratch> -DCLIENTS=<n> -DROUNDS=<rounds> -DREQUESTS=<expected> -P RunPlainClient.cmake
cmake_minimum_required(VERSION 3.16)
file(MAKE_DIRECTORY ${WORK})
file(READ ${SOURCE}/Tools/GameServer/protocol_bench.scenario.in template)
string(REPLACE "@CLIENTS@" "${CLIENTS}" template "${template}")
string(REPLACE "@ROUNDS@" "${ROUNDS}" template "${template}")
set(scenario ${WORK}/plain-client.scenario)
file(WRITE ${scenario} "${template}")
set(server "escript '${SOURCE}/Tools/GameServer/game_server.escript'")
set(literals "${SOURCE}/Game/Net/ProtocolLiterals.cs")
set(out ${WORK}/plain-client-server.txt)
file(REMOVE ${out})
execute_process(
  COMMAND sh -c "${server} '${literals}' '${scenario}' > '${out}' 2>&1 & server=$!; \
sh '${SOURCE}/cmake/wait-for-line.sh' '${out}' PORT $server || { kill $server; exit 3; }; \
${server} client '${literals}' $(sed -n 's/^PORT //p' '${out}') ${CLIENTS} ${ROUNDS}; status=$?; wait; exit $status"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
file(READ ${out} verdict)
message("client: ${output}${errors}server: ${verdict}")
if(NOT status EQUAL 0 OR NOT output MATCHES "PLAIN n=${CLIENTS} requests=${REQUESTS} us=[0-9]+ per_s=[0-9]+")
  message(FATAL_ERROR "the plain client failed (status ${status})")
endif()
if(NOT verdict MATCHES "CLIENTS n=${CLIENTS} requests=${REQUESTS} us=[0-9]+ per_s=[0-9]+\nOK")
  message(FATAL_ERROR "the server did not count the chain's requests or refused it")
endif()
