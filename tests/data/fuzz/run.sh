#!/usr/bin/env bash
# Runs each data-file fuzz target for a bounded time, then replays its seed corpus.
# Usage: tests/data/fuzz/run.sh BUILD_DIR SECONDS
# BUILD_DIR is configured here when it is new (clang, -DTAVRIX_FUZZ=ON with the
# address and undefined-behaviour sanitizers); the four targets are built in it.
# Inputs found while fuzzing go to a scratch folder, so the seed corpus stays as
# committed; a crashing input is kept in BUILD_DIR/fuzz-data/ for the report.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
targets=(catalogue_fuzz puzzle_block_fuzz player_db_fuzz art_fuzz)

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DTAVRIX_FUZZ=ON -DTAVRIX_SANITIZE=ON \
    -DTAVRIX_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target "${targets[@]}"

out="$build/fuzz-data"
mkdir -p "$out"
for t in "${targets[@]}"; do
  bin="$build/fuzzers/$t"
  seeds="$here/corpus/$t"
  scratch=$(mktemp -d)
  echo "== $t: fuzzing for ${seconds}s"
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$out/$t-" "$scratch" "$seeds" 2>"$out/$t.log" ||
    { tail -50 "$out/$t.log"; rm -rf "$scratch"; exit 1; }
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$out/$t.log" || true
  rm -rf "$scratch"
  echo "== $t: replaying the seed corpus"
  "$bin" -runs=0 "$seeds" 2>"$out/$t-replay.log" || { tail -50 "$out/$t-replay.log"; exit 1; }
done
echo "== fuzz targets passed"
