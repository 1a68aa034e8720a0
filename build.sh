#!/usr/bin/env bash
# Builds Kestrel and either starts it on the demo BBS or runs every test.
#   ./build.sh run [kestrel options]   build, generate the demo BBS, start Kestrel in it
#   ./build.sh test                    build and run all tests
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

case "${1:-}" in
  run)
    shift
    cd build/demo-bbs/RA
    exec ../../kestrel "$@"
    ;;
  test)
    cd build
    ctest --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: ./build.sh run|test" >&2
    exit 2
    ;;
esac
