# Builds every fuzz target with clang and libFuzzer, replays its seed corpus and
# runs it for a bounded time. A target's corpus is tests/*/corpus/<target>/.
set -euo pipefail
top=$(pwd)
build="$top/build/fuzz"
seconds=${TAVRIX_FUZZ_SECONDS:-10}
cmake -S . -B "$build" -DTAVRIX_FUZZ=ON -DTAVRIX_SANITIZE=ON -DTAVRIX_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
mapfile -t targets < <(find "$build" -type f -name 'fuzz_*' -perm -u+x | sort)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built"; exit 1; }
for t in "${targets[@]}"; do
  name=$(basename "$t")
  seeds=$(find "$top/tests" -type d -path "*/corpus/$name" | head -n 1)
  work=$(mktemp -d)
  [ -n "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "-- $name (${seconds}s)"
  "$t" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 "$work" 2>"$work.log" ||
    { tail -n 40 "$work.log"; exit 1; }
  tail -n 1 "$work.log"
  rm -rf "$work" "$work.log"
done
