#!/usr/bin/env bash
# The game's start beside bsdgames boggle's, each on a pseudo-terminal of its own
# (80x25, TERM=xterm-256color, LANG=C.UTF-8), the programs pinned to one core and
# the runs of the three interleaved: tavrix, tavrix --no-sound and boggle, up to
# the first full screen (the first time the program sleeps waiting for a key with
# all its output read):
#  - execve to the first full screen (ms), the processor time the program took
#    until then (all its threads, from the scheduler; the figure other engineers'
#    builds on the machine disturb least), and the peak and private resident
#    memory then (VmHWM, RssAnon, kB), over RUNS runs (default 41);
#  - the system calls, the write calls and the writes to the terminal among them
#    made up to then, counted by strace -f over STRACE_RUNS runs (default 7;
#    skipped without strace);
# each as min/median/max, and the game's figures as ratios to boggle's (min to
# min, median to median, max to max). Fails when --no-sound maps the sound
# library. boggle and strace are installed when they can be (as root); without
# boggle the game's figures are given alone.
# Usage: bench/start/start.sh [path/to/tavrix]   (CPU=N picks the core, default the last)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/deps.sh"
. "$top/scripts/build.sh"
want_packages bsdgames strace
build="$top/build/release"
build_quietly "Building the game and the probe..." "$build" \
  -DCMAKE_BUILD_TYPE=Release -DTAVRIX_TESTS=OFF -- --target tavrix start_probe -j"$(nproc)"
probe="$build/bench/start/start_probe"
. "$top/bench/terminal/setup.inc"
bench_setup bench-start build/release ./scripts/play "$@"
runs=${RUNS:-41}
strace_runs=${STRACE_RUNS:-7}
cpu=${CPU:-$(($(nproc) - 1))}
probe_cpu=$((cpu > 0 ? cpu - 1 : 0))
boggle=/usr/games/boggle

cp "$top/assets/TXPUZ.DAT" "$top/assets/GRAPHICS.DAT" "$WORK"/
printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
  '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/PLAYER.DAT"
names=(tavrix no-sound)
commands=("$TAVRIX" "$TAVRIX --no-sound")
if [ -x "$boggle" ]; then
  names+=(boggle)
  commands+=("$boggle")
else
  echo "boggle (Debian package bsdgames) is not installed: the game's figures alone, no ratios"
fi
command -v strace >/dev/null || { echo "strace is not installed: no system call counts"; strace_runs=0; }

# probe NAME [OPTIONS]: one start of NAME's command, its figures appended to
# WORK/NAME.<figure>.
probe() {
  local name=$1 i line
  shift
  for i in "${!names[@]}"; do [ "${names[$i]}" = "$name" ] && break; done
  # (the command is split into words on purpose: program and options.)
  # shellcheck disable=SC2086
  line=$(cd "$WORK" && env -u LC_ALL TERM=xterm-256color LANG=C.UTF-8 \
    taskset -c "$probe_cpu" "$probe" --cpu "$cpu" "$@" -- ${commands[$i]})
  for kv in $line; do echo "${kv#*=}" >>"$WORK/$name.${kv%%=*}"; done
}
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do probe "$name"; done
done
for r in $(seq "$strace_runs"); do
  for name in "${names[@]}"; do
    log="$WORK/$name.strace.$r"
    probe "$name" --strace "$log" >/dev/null
    # A call strace splits in two (unfinished, resumed) is counted once.
    grep -cvE '^[0-9]+ +(\+\+\+|---|<\.\.\. )' "$log" >>"$WORK/$name.calls"
    grep -cE '^[0-9]+ +(write|writev|pwrite64|pwritev2?)\(' "$log" >>"$WORK/$name.writes"
    grep -cE '^[0-9]+ +(write|writev)\([0-9]+</dev/(pts/[0-9]+|tty)>' "$log" >>"$WORK/$name.tty_writes"
  done
done

# stats FILE [SCALE]: min median max of the numbers in FILE, each divided by SCALE.
stats() {
  sort -n "$1" | awk -v s="${2:-1}" '{ v[NR] = $1 / s }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.4g %.4g %.4g\n", v[1], m, v[NR] }'
}
# row LABEL FIGURE [SCALE]: the figure of each program, then the game's ratios.
row() {
  local label=$1 figure=$2 scale=${3:-1} name cells=() ratios=()
  local -A mn md mx
  [ -s "$WORK/tavrix.$figure" ] || return 0
  for name in "${names[@]}"; do
    read -r "mn[$name]" "md[$name]" "mx[$name]" < <(stats "$WORK/$name.$figure" "$scale")
    cells+=("${mn[$name]}/${md[$name]}/${mx[$name]}")
  done
  if [ -x "$boggle" ]; then
    for name in tavrix no-sound; do
      ratios+=("$(awk -v a="${mn[$name]}" -v b="${mn[boggle]}" -v c="${md[$name]}" \
        -v d="${md[boggle]}" -v e="${mx[$name]}" -v f="${mx[boggle]}" \
        'BEGIN { printf "%.2f/%.2f/%.2f", a / b, c / d, e / f }')")
    done
  fi
  printf '%-22s %-18s %-18s %-17s %-17s %s\n' "$label" "${cells[@]}" "${ratios[@]}"
}
echo "$runs runs ($strace_runs under strace), programs on core $cpu; min/median/max"
printf '%-22s %-18s %-18s %-17s %-17s %s\n' "" tavrix "tavrix --no-sound" \
  "$([ -x "$boggle" ] && echo boggle)" "$([ -x "$boggle" ] && echo "ratio tavrix")" \
  "$([ -x "$boggle" ] && echo "ratio --no-sound")"
row "execve to screen (ms)" us 1000
row "CPU to screen (ms)" cpu_us 1000
row "peak memory (kB)" hwm_kb
row "private memory (kB)" anon_kb
row "bytes written" bytes
row "system calls" calls
row "write calls" writes
row "writes to the terminal" tty_writes
if grep -qx 1 "$WORK/no-sound.sound"; then
  echo "FAIL: tavrix --no-sound mapped the sound library (libasound)"
  exit 1
fi
echo "tavrix --no-sound mapped no sound library in any run" \
  "(tavrix: in $(grep -cx 1 "$WORK/tavrix.sound") of $runs)"
