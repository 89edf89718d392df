#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine (run as root):
#   Tools/setup.sh run   installs what is missing, builds, starts the player
#   Tools/setup.sh test  installs what is missing, builds, runs the whole test suite
# Package installation is idempotent and skipped when everything is present.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
shift || true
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
  xvfb xauth xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages and not root; run as root or install: ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${NUVRA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs"

case "$mode" in
  run)
    exec "$build_dir/bin/player" "$@"
    ;;
  test)
    cd "$build_dir"
    exec ctest --output-on-failure -j "$jobs" --timeout 300 "$@"
    ;;
  build)
    ;;
  *)
    echo "usage: Tools/setup.sh run|test|build [args]" >&2
    exit 2
    ;;
esac
