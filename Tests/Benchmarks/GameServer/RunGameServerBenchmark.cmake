# The local game server's reply time and memory under the served road's
# requests: the serve mode on a fresh run folder, as the README's run starts
# it (its new roles with money enough for the purchases), then the server
# script's load client with SESSIONS sessions at once sending REQUESTS
# requests in all, one in six a purchase (MIX=reads: none, an army read in
# its place; MIX=cross: three sessions signed up for the cross fight, on its
# clock at a round's matching stage, and its state read in its place); prints the client's "LOAD ..." line (reply times from send to
# reply, 50th and 99th percentile), the server's own time per request at
# the same percentiles (its SERVED lines) and its resident memory before
# and after.
#   cmake -DSOURCE=<source dir> -DWORK=<scratch> [-DSESSIONS=10] [-DREQUESTS=10000] [-DMIX=reads|cross]
#         -P RunGameServerBenchmark.cmake
cmake_minimum_required(VERSION 3.16)
if(NOT SESSIONS)
  set(SESSIONS 10)
endif()
if(NOT REQUESTS)
  set(REQUESTS 10000)
endif()
set(script "${SOURCE}/Tools/GameServer/game_server.escript")
set(literals "${SOURCE}/Game/Net/ProtocolLiterals.cs")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)
file(WRITE ${WORK}/rules.terms "{new_roles, past_tutorial}.\n{new_role_with, #{money => 100000000, gems => 100000000}}.\n")
if(MIX STREQUAL "reads")
  set(mix reads)
elseif(MIX STREQUAL "cross")
  set(mix cross)
  file(APPEND ${WORK}/rules.terms "{cross_clock, 1798545600}.\n")
else()
  set(mix "")
endif()
execute_process(
  COMMAND sh -c "ERL_CRASH_DUMP='${WORK}/run/erl_crash.dump' ERL_FLAGS=+Bi escript '${script}' serve '${literals}' '${WORK}/run' '${WORK}/rules.terms' \
  > '${WORK}/server.txt' 2>&1 & pid=$!; \
for i in $(seq 1 200); do grep -q '^PORT' '${WORK}/server.txt' 2>/dev/null && break; sleep 0.1; done; \
port=$(sed -n 's/^PORT //p' '${WORK}/server.txt'); \
echo \"memory before: $(grep VmRSS /proc/$pid/status)\"; \
escript '${script}' load '${literals}' \"$port\" ${SESSIONS} ${REQUESTS} '${WORK}/run' ${mix}; status=$?; \
echo \"memory after: $(grep VmRSS /proc/$pid/status), peak $(grep VmHWM /proc/$pid/status)\"; \
kill $pid; wait $pid 2>/dev/null; \
awk '/^SERVED/{print $NF}' '${WORK}/server.txt' | sort -n | \
  awk '{a[NR]=$1} END{print \"server time per request: p50 \" a[int(NR*0.5)] \" us, p99 \" a[int(NR*0.99)] \" us, of \" NR}'; \
exit $status"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the load run failed (${result}); see ${WORK}/server.txt")
endif()
