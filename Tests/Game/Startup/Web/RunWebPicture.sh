#!/bin/sh
# Starts the local services over a folder holding one picture, writes the
# picture's https address into the home, runs the player trusting the
# services' authority, stops the services and prints their request log.
#   RunWebPicture.sh <localservices> <run folder> <player> <bundle> <home>
services=$1 run=$2 player=$3 bundle=$4 home=$5
"$services" --run "$run" --game-port 9 --resources "$run/res" > "$run/services.txt" 2>&1 &
pid=$!
i=0
while [ $i -lt 200 ] && ! grep -q READY "$run/services.txt"; do sleep 0.1; i=$((i + 1)); done
base=$(sed -n 's|^SERVER_LIST \(https://[^/]*\)/serverlist$|\1|p' "$run/services.txt")
printf '%s/res/1/picture.png\n' "$base" > "$home/Documents/web-picture.txt"
# The driver ends the run once the picture is in; a hang is stopped after
# 100 s with status 124.
NUVRA_EXTRA_CA="$run/authority.pem" timeout -k 5 100 "$player" --bundle "$bundle" --home "$home" --headless
status=$?
kill -TERM $pid
wait $pid
cat "$run/services.txt"
exit $status
