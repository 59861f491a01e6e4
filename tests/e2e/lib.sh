# Helpers for end-to-end tests: the real tavrix in a tmux pane of a given size.
# Each test uses its own tmux server (socket) so tests can run side by side.
set -euo pipefail
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

TAVRIX=${1:?usage: test.sh PATH_TO_TAVRIX}
SOCK="tavrix-e2e-$$"
WORK=$(mktemp -d)
trap 'tmux -L "$SOCK" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8

fail() { echo "FAIL: $*"; echo "--- pane:"; pane || true; exit 1; }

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
pane() { tmux -L "$SOCK" capture-pane -p -t e2e; }
pane_colours() { tmux -L "$SOCK" capture-pane -p -e -t e2e; }
keys() { tmux -L "$SOCK" send-keys -t e2e "$@"; }
# The process id of the running game.
game_pid() { pgrep -P "$(tmux -L "$SOCK" display -p -t e2e '#{pane_pid}')" -f "$TAVRIX" | head -n 1; }
# The terminal was given back in its cooked state.
expect_tty_restored() {
  local tty
  tty=$(pane | grep -F "[tty ")
  for flag in icanon echo ixon; do
    [[ " ${tty#\[tty } " == *" $flag "* ]] || fail "terminal setting $flag not restored: $tty"
  done
}
# row N of the pane (1-based)
row() { pane | sed -n "${1}p"; }
# wait_for TEXT [SECONDS]: until the pane shows TEXT
wait_for() {
  local deadline=$((SECONDS + ${2:-5}))
  while ! pane | grep -qF -- "$1"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
    sleep 0.05
  done
}
expect_row() {  # expect_row N TEXT: row N starts with TEXT
  local r
  r=$(row "$1")
  [[ "$r" == "$2"* ]] || fail "row $1 is '$r', expected it to start with '$2'"
}
