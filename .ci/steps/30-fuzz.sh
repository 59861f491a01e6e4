# Builds every fuzz target with clang and libFuzzer (with the sanitizers), replays
# its seed corpus and runs it for a bounded time; any sanitizer report fails.
set -euo pipefail
top=$(pwd)
build="$top/build/fuzz"
seconds=${TAVRIX_FUZZ_SECONDS:-12}
cmake -S . -B "$build" -DTAVRIX_FUZZ=ON -DTAVRIX_SANITIZE=ON -DTAVRIX_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
shopt -s nullglob
corpora=("$build"/fuzzers/*.corpus)
[ ${#corpora[@]} -gt 0 ] || { echo "no fuzz targets built"; exit 1; }
for c in "${corpora[@]}"; do
  t=${c%.corpus}
  name=$(basename "$t")
  seeds=$(head -n 1 "$c")
  # Fuzzing from nothing would hide a lost corpus: a target without seeds fails.
  if [ ! -d "$seeds" ] || [ -z "$(find "$seeds" -type f -print -quit)" ]; then
    echo "$name: no seed corpus in $seeds"
    exit 1
  fi
  work=$(mktemp -d)
  cp -r "$seeds"/. "$work"/
  echo "-- $name: $(find "$work" -type f | wc -l) seeds, ${seconds}s"
  "$t" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 "$work" >"$work.log" 2>&1 ||
    { tail -n 40 "$work.log"; exit 1; }
  tail -n 1 "$work.log"
  rm -rf "$work" "$work.log"
done
