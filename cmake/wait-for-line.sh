#!/bin/sh
# wait-for-line.sh FILE PATTERN PID [SECONDS]
# Waits until FILE holds a line matching PATTERN (grep's basic syntax), as
# long as process PID runs. Only a hung start reaches the limit (300 s by
# default): a loaded machine can take many seconds to start a runtime. Ends
# with 1 and a line on standard error when PID ends first or the limit runs
# out, so a caller never goes on without what it waited for.
file=$1 pattern=$2 pid=$3 limit=${4:-300}
ticks=0
while ! grep -q "$pattern" "$file" 2>/dev/null; do
  if ! kill -0 "$pid" 2>/dev/null; then
    grep -q "$pattern" "$file" 2>/dev/null && exit 0
    echo "wait-for-line: process $pid ended before '$pattern' appeared in $file" >&2
    exit 1
  fi
  ticks=$((ticks + 1))
  if [ "$ticks" -ge $((limit * 10)) ]; then
    echo "wait-for-line: no '$pattern' in $file after ${limit} s" >&2
    exit 1
  fi
  sleep 0.1
done
