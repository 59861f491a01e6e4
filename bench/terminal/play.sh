#!/usr/bin/env bash
# Measures the play screen of the first shipped free-play puzzle in a real terminal
# (tmux, 80x25) with its clock running:
#  - CPU: the share of one core used over 20 s while the puzzle waits for keys;
#  - terminal bytes written for one typed letter, one clock tick and one
#    submitted board word (uncovered on the board); for the feedback line alone
#    (Enter with two letters), a letter that clears it, and a hint (its letter
#    on the board, the invalid attempts and the feedback line);
#  - key to screen: from the game reading a typed letter to its writing the
#    changed screen, taken from the system calls (needs strace; skipped without);
#    click to screen the same for clicks on a wheel letter and the Backspace line
#    (a game without the mouse reads them and writes nothing: none seen).
# Usage: bench/terminal/play.sh [path/to/tavrix]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/setup.inc"
bench_setup bench-play build/release ./scripts/play "$@"

cp "$top/assets/TXPUZ.DAT" "$top/assets/GRAPHICS.DAT" "$WORK"/
printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
  '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/PLAYER.DAT"
. "$top/tests/e2e/catalogue.inc"
. "$(dirname "$0")/cpu.inc"
# The first free-play puzzle and its board words.
mapfile -t free < <(free_play_names "$WORK/TXPUZ.DAT")
first=${free[0]}
mapfile -t board < <(puzzle_words "$WORK/TXPUZ.DAT" "$first" b)
[ ${#board[@]} -ge 2 ] || { echo "the first free-play puzzle has too few board words"; exit 1; }

printf 'set -g status off\n' >"$WORK/.tmux.conf"
tmux -L "$SOCK" -f "$WORK/.tmux.conf" new-session -d -s b -x 80 -y 25 \
  "cd '$WORK' && LANG=C.UTF-8 '$TAVRIX'; sleep 600"
pane() { tmux -L "$SOCK" capture-pane -p -t b; }
keys() { tmux -L "$SOCK" send-keys -t b "$@"; }
wait_for() {
  for _ in $(seq 100); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $1"; pane; exit 1
}
wait_for "Player Select Menu"
open_first_free_play
pid=$(game_pid)
cpu_share 20 "play screen CPU (clock running)"

# Waits until just after a whole second of the wall clock: the game's clock moves
# at the half second, so a window from here of 0.3 s holds no tick.
after_whole_second() {
  while [ "$(date +%N | cut -c1)" != 0 ]; do sleep 0.01; done
}
# bytes KEYS...: the bytes the game writes for the keys, in a window without a tick.
bytes() {
  : >"$WORK/out.bytes"
  after_whole_second
  tmux -L "$SOCK" pipe-pane -o -t b "cat >> '$WORK/out.bytes'"
  sleep 0.05
  keys "$@"
  sleep 0.25
  tmux -L "$SOCK" pipe-pane -t b
  wc -c <"$WORK/out.bytes"
}
letter=${board[0]:0:1}
echo "terminal bytes for one typed letter: $(bytes "$letter")"
keys BSpace
sleep 0.2

: >"$WORK/out.bytes"
after_whole_second
tmux -L "$SOCK" pipe-pane -o -t b "cat >> '$WORK/out.bytes'"
sleep 5
tmux -L "$SOCK" pipe-pane -t b
awk -v b="$(wc -c <"$WORK/out.bytes")" \
  'BEGIN { printf "terminal bytes per clock tick: %.1f (5 ticks)\n", b / 5 }'

keys -l "${board[1]}"
sleep 0.3
echo "terminal bytes for a submitted board word (${#board[1]} letters uncovered): $(bytes Enter)"
echo "terminal bytes for a letter that clears the feedback line (\"${board[1]} is on the board\"): $(bytes "$letter")"
keys -l "${board[0]:1:1}"
sleep 0.2
echo "terminal bytes for the feedback line alone (\"A word needs three letters\"): $(bytes Enter)"
keys BSpace BSpace
sleep 0.2
keys -l "$letter"
sleep 0.2
keys BSpace
sleep 0.2
echo "terminal bytes for a hint (a letter on the board, the attempts, the feedback line): $(bytes F3)"

# latency FILE LABEL: from each read of the keyboard (fd 0) to the end of the next
# write to the terminal (fd 1), in the system calls strace wrote to FILE.
latency() {
  awk -v label="$2" '
    function secs(t,  p) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
    { for (i = 2; i <= NF; i++) if ($i ~ /^(read|write)\(/) break
      if (i > NF) next; t = secs($(i - 1)) }
    $i ~ /^read\(0,/ && $0 !~ / = -1 / && $0 !~ / = 0$/ { at = t; next }
    at && $i ~ /^write\(1,/ { d = (t - at) * 1000; n++; sum += d; if (d > max) max = d; at = 0 }
    END { if (n) printf "%s to screen: %d events, mean %.2f ms, longest %.2f ms\n", label, n, sum / n, max
          else print label " to screen: none seen" }' "$1"
}
# One left click at ROW COL as a terminal reports it (SGR), press and release.
click() {
  keys -H $(printf '\e[<0;%s;%sM\e[<0;%s;%sm' "$2" "$1" "$2" "$1" | od -An -tx1)
}

if command -v strace >/dev/null; then
  strace -f -tt -e trace=read,write -p "$pid" -o "$WORK/calls" 2>/dev/null &
  tracer=$!
  sleep 1
  for w in "${board[@]:2}"; do
    for ((i = 0; i < ${#w}; i++)); do
      keys -l "${w:i:1}"
      sleep 0.15
    done
    keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace
    sleep 0.2
  done
  for ((i = 0; i < 5; i++)); do
    keys -l "${board[0]:i%${#board[0]}:1}"
    sleep 0.15
    keys BSpace
    sleep 0.15
  done
  kill "$tracer" 2>/dev/null || true
  wait "$tracer" 2>/dev/null || true
  latency "$WORK/calls" "key"
  # The same by the mouse, where the game has it: a click on a wheel letter types
  # it, a click on the key help's Backspace line takes it away.
  if pane | grep -q "Backspace"; then
    strace -f -tt -e trace=read,write -p "$pid" -o "$WORK/clicks" 2>/dev/null &
    tracer=$!
    sleep 1
    for ((i = 0; i < 8; i++)); do
      click 16 54  # the wheel's first letter
      sleep 0.15
      click 17 66  # "<-- Backspace"
      sleep 0.15
    done
    kill "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    latency "$WORK/clicks" "click"
  fi
else
  echo "key to screen: strace not installed, not measured"
fi
