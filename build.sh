#!/usr/bin/env bash
# Builds Kestrel and either starts it on the demo BBS or runs every test.
#   ./build.sh run [kestrel options]   build, generate the demo BBS if it is missing, start Kestrel in it
#   ./build.sh test                    build and run all tests (the demo BBS is left as it is)
#   ./build.sh demo                    build, then throw the demo BBS away and generate it afresh
#   ./build.sh fuzz [SECONDS]          build the fuzz targets (clang, sanitizers) into
#                                      build-fuzz/ and run each for SECONDS (default 60),
#                                      then the monkey (build-asan/) as long
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux)
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-14-dev); fi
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

if [ "${1:-}" = fuzz ]; then
  seconds=${2:-60}
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTREL_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz
  status=0
  fuzz/run.sh build-fuzz "$seconds" || status=1
  # The monkey: random keys, clicks and resizes to the real program in tmux,
  # built with the sanitizers, for as long; its seed is printed for a replay.
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTREL_SANITIZE=ON >/dev/null
  cmake --build build-asan -j "$jobs" --target kestrel kestrel_tests
  ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0 KESTREL_MONKEY_SECONDS="$seconds" \
    KESTREL_MONKEY_SEED="${KESTREL_MONKEY_SEED:-$RANDOM}" build-asan/kestrel_tests --gtest_filter='MonkeyE2E.*' ||
    status=1
  exit "$status"
fi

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
  demo)
    cmake --build build --target demo
    echo "The demo BBS is new in build/demo-bbs; start Kestrel in build/demo-bbs/RA"
    ;;
  *)
    echo "usage: ./build.sh run|test|demo|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
