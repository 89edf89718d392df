#!/bin/sh
# nunit-run.sh <result.xml> <nunit-console command...>
#
# Runs one NUnit assembly. Mono occasionally fails to finish shutting down
# after the runner has written its results (every case done, summary
# printed, the process never exits). Once the result file is complete the
# runner gets a grace period to exit; past it the process is stopped and the
# outcome is read from the result file, so a shutdown stall neither hides a
# failure nor turns a passing run into a timeout.
#
# The runner runs in a process group of its own. Whatever a test started and
# left running (a server it did not stop) would keep the output open after
# the runner ended, and the test would wait for it until its time-out: at
# the end every process left in the group is stopped, and named.
result=$1
shift
grace=${NUVRA_NUNIT_EXIT_GRACE:-30}

rm -f "$result"
setsid "$@" &
pid=$!

stop_leftovers() {
  left=$(pgrep -g "$pid" 2>/dev/null | grep -vx "$pid")
  if [ -n "$left" ]; then
    echo "nunit-run: stopping what the tests left running: $(echo $left)" >&2
    kill -9 "-$pid" 2>/dev/null
  fi
}

complete_since=""
while kill -0 "$pid" 2>/dev/null; do
  if [ -z "$complete_since" ] && [ -f "$result" ] && grep -q '</test-results>' "$result" 2>/dev/null; then
    complete_since=$(date +%s)
  fi
  if [ -n "$complete_since" ] && [ $(( $(date +%s) - complete_since )) -ge "$grace" ]; then
    echo "nunit-run: the runner wrote its results but had not exited ${grace} s later; stopping it" >&2
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    stop_leftovers
    header=$(grep -o '<test-results [^>]*>' "$result" | head -n 1)
    failures=$(printf '%s' "$header" | sed -n 's/.* failures="\([0-9]*\)".*/\1/p')
    errors=$(printf '%s' "$header" | sed -n 's/.* errors="\([0-9]*\)".*/\1/p')
    if [ -z "$failures" ] || [ -z "$errors" ]; then
      echo "nunit-run: the result file has no failure counts" >&2
      exit 1
    fi
    [ $(( failures + errors )) -eq 0 ] || exit 1
    exit 0
  fi
  sleep 1
done
wait "$pid"
status=$?
stop_leftovers
exit $status
