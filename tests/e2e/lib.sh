# Helpers for end-to-end tests: the real tavrix in a tmux pane of a given size.
# Each test uses its own tmux server (socket) so tests can run side by side.
set -euo pipefail
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

TAVRIX=${1:?usage: test.sh PATH_TO_TAVRIX}
SOCK="tavrix-e2e-$$"
WORK=$(mktemp -d)
# A shell in the pane may still be writing its history into $WORK as the server
# goes: the folder is removed again a moment later.
trap 'tmux -L "$SOCK" kill-server 2>/dev/null || true
      rm -rf "$WORK" 2>/dev/null || { sleep 1; rm -rf "$WORK"; }' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() { echo "FAIL: $*"; echo "--- pane:"; pane || true; exit 1; }
# A command that fails outside a check ends the journey: say which, not nothing.
set -E
trap 'e2e_status=$?; if [[ $- == *e* ]]; then
  echo "FAIL: line $LINENO of ${BASH_SOURCE[0]##*/}: $BASH_COMMAND (status $e2e_status)"; echo "--- pane:"; pane || true
fi' ERR

# start COLS ROWS [ENV...]: runs tavrix in $WORK (with the given VAR=value
# settings); the pane stays open after it ends and then shows "[exit N]" and the
# terminal's line settings as "[tty icanon echo ixon]" (with "-" where off).
start() {
  local cols=$1 rows=$2
  shift 2
  local envs="$*"
  tmux -L "$SOCK" kill-server 2>/dev/null || true
  printf 'set -g status off\nset -g default-terminal tmux-256color\n' >"$WORK/.tmux.conf"
  local try
  for try in 1 2 3 4 5; do  # a server that is still shutting down can refuse the first try
    tmux -L "$SOCK" -f "$WORK/.tmux.conf" new-session -d -s e2e -x "$cols" -y "$rows" \
      "cd '$WORK' && env $envs '$TAVRIX'; echo \"[exit \$?]\"; echo \"[tty \$(stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo|ixon)' | tr '\n' ' ')]\"; sleep 600" 2>/dev/null && return 0
    sleep 0.2
  done
  fail "tmux would not start"
}
# start_shell: an interactive shell with job control in an 80x25 pane (start runs
# the game with none to go back to); the game is typed at its prompt "shell> ".
start_shell() {
  tmux -L "$SOCK" kill-server 2>/dev/null || true
  printf 'set -g status off\nset -g default-terminal tmux-256color\n' >"$WORK/.tmux.conf"
  tmux -L "$SOCK" -f "$WORK/.tmux.conf" new-session -d -s e2e -x 80 -y 25 \
    "cd '$WORK' && env -i PATH='$PATH' HOME='$WORK' TERM=tmux-256color LANG=C.UTF-8 PS1='shell> ' bash --norc --noprofile -i" ||
    fail "tmux would not start"
  wait_for "shell>"
}
# shell_flags: the terminal is cooked for the shell: stty -a there shows icanon,
# echo and ixon on (printed sorted between markers).
shell_flags() {
  keys clear Enter
  keys "echo \"<\$(stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo|ixon)' | sort | tr '\n' ' ')>\"" Enter
  wait_for "<echo icanon ixon >"
}
# shipped_game_with_ann [ASSET...]: the shipped catalogue and graphics (and any
# further files of assets/ named) in $WORK, with one player, Ann, who has played
# nothing.
shipped_game_with_ann() {
  local top asset
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  for asset in TXPUZ.DAT GRAPHICS.DAT "$@"; do cp "$top/assets/$asset" "$WORK/"; done
  printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
    '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/PLAYER.DAT"
}
pane() { tmux -L "$SOCK" capture-pane -p -t e2e; }
pane_colours() { tmux -L "$SOCK" capture-pane -p -e -t e2e; }
keys() { tmux -L "$SOCK" send-keys -t e2e "$@"; }
# The process id of the running game.
game_pid() { pgrep -P "$(tmux -L "$SOCK" display -p -t e2e '#{pane_pid}')" -f "$TAVRIX" | head -n 1; }
# The terminal was given back in its cooked state. The pane's shell prints the
# settings a moment after "[exit N]": wait for the whole line.
tty_line() { pane | grep -E '^\[tty .*\]$'; }
expect_tty_restored() {
  wait_until "the terminal's settings after the game" tty_line
  local tty
  tty=$(tty_line)
  for flag in icanon echo ixon; do
    [[ " ${tty#\[tty } " == *" $flag "* ]] || fail "terminal setting $flag not restored: $tty"
  done
}
# row N of the pane (1-based)
row() { pane | sed -n "${1}p"; }

# Menus take each key with WaitKey, which drops a key that has waited longer than
# 0.1 s (a key typed ahead). So a journey sends a key only when the game shows the
# screen that takes it: the game draws a screen only once it waits for the next
# key, so a key sent after that is never typed ahead. Every wait polls the pane and
# gives up after E2E_WAIT seconds (long: a loaded machine is slow, not wrong).
E2E_WAIT=${TAVRIX_E2E_WAIT:-60}

# wait_until WHAT COMMAND...: until COMMAND succeeds; fails saying what it waited for.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + ${WAIT_SECONDS:-$E2E_WAIT}))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "timed out after ${WAIT_SECONDS:-$E2E_WAIT} s waiting for $what"
    sleep 0.05
  done
}
shows() { pane | grep -qF -- "$1"; }
lacks() { ! shows "$1"; }
row_starts() { [[ "$(row "$1")" == "$2"* ]]; }
# wait_for TEXT [SECONDS]: until the pane shows TEXT
wait_for() { WAIT_SECONDS=${2:-$E2E_WAIT} wait_until "the screen to show: $1" shows "$1"; }
# wait_gone TEXT: until the pane no longer shows TEXT
wait_gone() { wait_until "the screen to stop showing: $1" lacks "$1"; }
# wait_row N TEXT: until row N starts with TEXT
wait_row() { wait_until "row $1 to start with: $2" row_starts "$1" "$2"; }
# at TEXT ROW COL: the pane's row ROW holds TEXT from column COL (waiting a few
# seconds for a screen still being drawn).
at_column() { local r; r=$(row "$2"); [[ "${r:$(($3 - 1)):${#1}}" == "$1" ]]; }
at() {
  WAIT_SECONDS=5 wait_until "row $2 column $3 to hold '$1'" at_column "$@"
}
expect_row() {  # expect_row N TEXT: row N starts with TEXT
  local r
  r=$(row "$1")
  [[ "$r" == "$2"* ]] || fail "row $1 is '$r', expected it to start with '$2'"
}

# press KEY TEXT: sends one key and waits until the pane shows TEXT.
press() {
  keys "$1"
  wait_for "$2"
}
# type_word WORD TEXT: types WORD and Enter on the play screen, then waits until
# the pane shows TEXT (the count the word changes). The play screen polls its keys
# and drops none.
type_word() {
  keys -l "$1"
  keys Enter
  wait_for "$2"
}
# Bytes the game has read so far (from the terminal, once it is in a menu).
game_reads() { sed -n 's/^rchar: //p' "/proc/$GAME_PID/io" 2>/dev/null || echo 0; }
game_state() { cut -d' ' -f3 "/proc/$GAME_PID/stat" 2>/dev/null || echo gone; }
took_key() { [ "$(game_reads)" -gt "$1" ] && [ "$(game_state)" = S ]; }
# press_each KEY...: sends the keys one by one; each after the game has read the
# one before and gone back to waiting for input (for keys whose effect the screen
# does not show, or shows only in part: letters typed into a field, a marker moved).
press_each() {
  GAME_PID=$(game_pid)
  [ -n "$GAME_PID" ] || fail "no game running to take: $*"
  local k before
  for k in "$@"; do
    before=$(game_reads)
    keys "$k"
    wait_until "the game to take the key $k" took_key "$before"
  done
}
