#!/usr/bin/env bash
# fuzz/run.sh BUILDDIR SECONDS: runs every fuzz target built in BUILDDIR
# for SECONDS each, starting from the seeds and from what earlier runs kept
# (BUILDDIR/fuzz-corpus). A finding (a crash, a failed property, a leak, a
# hang) is saved in BUILDDIR/fuzz-findings/TARGET/; the exit status is 1
# when there is one. Reproduce one with: BUILDDIR/fuzz/fuzz_TARGET FILE
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)

seeds=$build/fuzz-seeds
"$build/fuzz/make_fuzz_seeds" "$seeds" "$here/corpus/display" || exit 1
mkdir -p "$build/fuzz-logs"

found=0
printf '%-14s %10s %8s  %s\n' target runs seconds result
for binary in "$build"/fuzz/fuzz_*; do
  name=${binary##*/fuzz_}
  corpus=$build/fuzz-corpus/$name
  findings=$build/fuzz-findings/$name
  log=$build/fuzz-logs/$name.log
  mkdir -p "$corpus" "$findings" "$seeds/$name"
  start=$SECONDS
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$seeds/$name" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  result=ok
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    result="FINDING (see $log and $findings)"
    found=1
  fi
  printf '%-14s %10s %8s  %s\n' "$name" "${runs:-?}" "$((SECONDS - start))" "$result"
done
exit "$found"
