# Reads ctest's LastTest.log and prints, for each test that failed, the
# lines of its output that say why (a failed assertion and its values, a
# scenario's failed check, a wait that ran out), so that the end of a long
# run's output names the causes and not only the tests.
#   awk -f failure-digest.awk Testing/Temporary/LastTest.log
function flush() {
    if (name != "" && failed && kept > 0) {
        print "--- " name
        for (i = 1; i <= kept; i++) print "  " lines[i]
    } else if (name != "" && failed) print "--- " name " (its output names no cause: see the full log)"
}
function keep(line) {
    if (kept >= 14) return
    if (length(line) > 240) line = substr(line, 1, 240) "..."
    lines[++kept] = line
}
/^[0-9]+\/[0-9]+ Testing: / {
    flush()
    name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name)
    failed = 0; kept = 0; follow = 0; output = 0
    next
}
/^Output:$/ { output = 1; next }
/^<end of output>$/ { output = 0; next }
/^Test Failed\.|^Test time =.*|^\*\*\*Timeout|^\*\*\*Exception/ {
    if ($0 ~ /^Test Failed|^\*\*\*/) failed = 1
    next
}
/^Test Passed\./ { failed = 0; next }
output {
    if (follow > 0) { keep($0); follow--; next }
    if ($0 ~ /Test (Error|Failure) :|\[  FAILED  \]|: Failure$/) { keep($0); follow = 3; next }
    if ($0 ~ /scenario: FAILED|scenario wait:|CMake Error|did not finish|timed out|Segmentation|Aborted|AddressSanitizer/) keep($0)
}
END { flush() }
