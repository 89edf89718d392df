#!/bin/sh
# stop-at-line.sh FILE PATTERN PID TARGET
# Ends process TARGET once FILE holds a line matching PATTERN, as long as
# process PID runs: a scenario server's refusal ends the client it plays
# against at once, instead of at the client's own limit.
sh "$(dirname "$0")/wait-for-line.sh" "$1" "$2" "$3" 600 2>/dev/null && kill "$4" 2>/dev/null
exit 0
