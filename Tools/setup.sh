#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine (run as root):
#   Tools/setup.sh run   installs what is missing, builds, starts the player
#   Tools/setup.sh test  installs what is missing, builds, runs the whole test suite
#   Tools/setup.sh build installs what is missing, builds
# Package installation is idempotent and skipped when everything is present.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
shift || true
# A mode it does not know ends here, before any package check or build.
case "$mode" in
  run|test|build) ;;
  *)
    echo "usage: Tools/setup.sh run|test|build [args]" >&2
    exit 2
    ;;
esac
started=$SECONDS
build_dir=${NUVRA_BUILD_DIR:-build}
build_type=${NUVRA_BUILD_TYPE:-RelWithDebInfo}

packages=(
  g++ cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsparsehash-dev
  mono-devel libmono-2.0-dev nunit-console
  erlang-base
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libglu1-mesa-dev
  zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev liblzma-dev libsqlite3-dev
  libprotobuf-c-dev libbox2d-dev libcurl4-openssl-dev libplist-dev libsdl2-dev
  libssl-dev libcpp-httplib-dev nlohmann-json3-dev libbullet-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
  libenet-dev iproute2
  libfaudio-dev libsndfile1-dev libmpg123-dev libopenmpt-dev libkissfft-dev
  libsquish-dev
  xvfb xauth xdotool
)

# One query for all of them: a package it does not know is missing too.
missing=()
installed=" $(dpkg-query -W -f='${Package}:${db:Status-Status} ' "${packages[@]}" 2>/dev/null || true) "
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p:installed "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages and not root; run as root or install: ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  # What CMake found before may differ now.
  rm -f "$build_dir/.setup-configured"
fi

# NUVRA_JOBS caps the cores the build and the suite use (default: all).
jobs=${NUVRA_JOBS:-$(nproc)}
# A build folder configured with the same settings is left to Ninja, which
# runs CMake again itself when a CMake file or a globbed folder changed.
configured="$build_type ${NUVRA_CMAKE_ARGS:-}"
if [ -f "$build_dir/build.ninja" ] && [ "$(cat "$build_dir/.setup-configured" 2>/dev/null)" = "$configured" ]; then
  echo "$build_dir/ is configured ($build_type, CMake and Ninja)"
else
  echo "configuring $build_dir/ ($build_type, CMake and Ninja)"
  rm -f "$build_dir/.setup-configured"
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${NUVRA_CMAKE_ARGS:-} >/dev/null
  printf '%s\n' "$configured" > "$build_dir/.setup-configured"
fi
echo "building $build_dir/ on $jobs cores (a first build takes a while; later ones only what changed)"
cmake --build "$build_dir" -j "$jobs"
built=$SECONDS

# The run command: the game's Erlang server and the local HTTPS services on
# loopback ports chosen at start, a run bundle beside the built one whose
# sdk-config.plist names the services, NUVRA_EXTRA_CA naming their
# authority, then the player with the user's arguments. Both servers stop
# when the player ends or on Ctrl-C. Accounts, roles and tokens stay in the
# run folder (NUVRA_RUN_DIR, default ~/.local/share/nuvra-run) across runs.
run_game() {
  local run=${NUVRA_RUN_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/nuvra-run}
  local bundle="$build_dir/bundle"
  game_pid="" services_pid=""
  mkdir -p "$run/servers" "$run/home"
  chmod 700 "$run"
  # Both are signalled before either is waited for, and only once, so a
  # Ctrl-C that interrupts the wait still leaves neither running.
  stop_servers() {
    local pids="${services_pid:-} ${game_pid:-}"
    services_pid="" game_pid=""
    [ -n "${pids// /}" ] || return 0
    kill -TERM $pids 2>/dev/null || true
    wait $pids 2>/dev/null || true
  }
  trap stop_servers EXIT
  trap 'exit 130' INT TERM
  # +Bi: Ctrl-C reaches the whole group; the VM leaves its stop to SIGTERM.
  # A new role starts at the tutorial; NUVRA_TUTORIAL=0 starts it past the
  # tutorial, at the main menu.
  local start=tutorial
  [ "${NUVRA_TUTORIAL:-1}" = 0 ] && start=past_tutorial
  # NUVRA_RUN_RULES names a rules file of the user's for this run: its terms
  # come first, so where it chooses (a new role's start, a season's phase)
  # it wins over the defaults; the served rules follow as always.
  local rules_file="$run/servers/run-rules.terms"
  : > "$rules_file"
  if [ -n "${NUVRA_RUN_RULES:-}" ]; then
    [ -f "$NUVRA_RUN_RULES" ] && [ -r "$NUVRA_RUN_RULES" ] ||
      { echo "NUVRA_RUN_RULES names no readable file: $NUVRA_RUN_RULES" >&2; exit 1; }
    cat "$NUVRA_RUN_RULES" >> "$rules_file"
    echo >> "$rules_file"
  fi
  echo "{new_roles, $start}." >> "$rules_file"
  local rules=("$rules_file")
  echo "starting the game server and the local services (run folder $run)"
  # A crash dump, should the VM ever write one, goes to the run folder.
  ERL_CRASH_DUMP="$run/servers/erl_crash.dump" ERL_FLAGS="+Bi" escript Tools/GameServer/game_server.escript serve Game/Net/ProtocolLiterals.cs "$run/servers" \
    "${rules[@]}" < /dev/null > "$run/game-server.log" 2>&1 &
  game_pid=$!
  local port=""
  sh cmake/wait-for-line.sh "$run/game-server.log" '^PORT ' "$game_pid" 2>/dev/null &&
    port=$(sed -n 's/^PORT //p' "$run/game-server.log")
  if [ -z "$port" ]; then
    echo "the game server did not start; see $run/game-server.log" >&2
    # Its reason, and which file a rules line of the user's is in.
    grep '^FAIL' "$run/game-server.log" | sed 's/^/  /' >&2 || true
    [ -z "${NUVRA_RUN_RULES:-}" ] ||
      echo "  (its run-rules.terms is $NUVRA_RUN_RULES, line for line, then the run's start)" >&2
    exit 1
  fi
  "$build_dir/bin/localservices" --run "$run/servers" --game-port "$port" --resources "$bundle/Data/Raw" --shipped "$bundle/Data/Raw" \
    > "$run/local-services.log" 2>&1 &
  services_pid=$!
  sh cmake/wait-for-line.sh "$run/local-services.log" '^READY' "$services_pid" 2>/dev/null ||
    { echo "the local services did not start; see $run/local-services.log" >&2; exit 1; }
  local list channel stats
  list=$(sed -n 's/^SERVER_LIST //p' "$run/local-services.log")
  channel=$(sed -n 's/^CHANNEL_API //p' "$run/local-services.log")
  stats=$(sed -n 's/^STATS //p' "$run/local-services.log")
  # The run bundle: the built bundle's entries linked, its own SDK settings.
  rm -rf "$run/bundle"
  mkdir -p "$run/bundle"
  for entry in "$bundle"/*; do
    [ "$(basename "$entry")" = sdk-config.plist ] || ln -s "$(realpath "$entry")" "$run/bundle/"
  done
  cat > "$run/bundle/sdk-config.plist" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>apple_id</key><string>local</string>
	<key>apple_key</key><string></string>
	<key>server_list_url</key><string>$list</string>
	<key>channel_api_url</key><string>$channel</string>
	<key>stats_url</key><string>$stats</string>
	<key>platform</key><string>ios</string>
	<key>game_name</key><string>Nuvra</string>
</dict>
</plist>
PLIST
  echo "game server 127.0.0.1:$port, server list $list (logs in $run)"
  # Without a display the player cannot show a window: say so, and how to
  # see it, rather than leave a terminal that seems to hang.
  local arg mode_named=""
  for arg in "$@"; do
    case "$arg" in --headless|--window|--frames|--frames=*) mode_named=yes ;; esac
  done
  if [ -z "$mode_named" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "no display (DISPLAY is not set): the player runs headless and shows nothing; Ctrl-C ends it." >&2
    echo "  To see and tap it, give it a virtual display (docs/player.md, \"Playing without a display\"):" >&2
    echo "  Xvfb :7 -screen 0 640x960x24 -nolisten tcp & DISPLAY=:7 Tools/setup.sh run --capture /tmp/frames" >&2
  fi
  local status=0
  NUVRA_EXTRA_CA="$run/servers/authority.pem" "$build_dir/bin/player" --bundle "$run/bundle" --home "$run/home" "$@" || status=$?
  stop_servers
  return $status
}

case "$mode" in
  run)
    run_game "$@"
    ;;
  test)
    root=$PWD
    cd "$build_dir"
    status=0
    # Every player test draws with Mesa's software rasteriser. With a test
    # on each core already, its helper threads only add switching and
    # waiting, so each run draws on its own thread; and half as many tests
    # again as cores keep a core busy while a run waits on a server's reply.
    export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
    test_jobs=$((jobs + (jobs + 1) / 2))
    ctest --output-on-failure -j "$test_jobs" --timeout 300 "$@" || status=$?
    # The causes last, where a long run's output is read first.
    if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
      echo "why the failed tests failed:"
      awk -f "$root/Tools/failure-digest.awk" Testing/Temporary/LastTest.log
    fi
    # Wall times, the package check and configure counted with the build.
    echo "wall time: build $((built - started)) s, suite $((SECONDS - built)) s, together $((SECONDS - started)) s on $jobs cores"
    exit $status
    ;;
  build)
    ;;
esac
