#!/usr/bin/env bash
# A window of 80x24, the size most terminals open at: the game starts on the
# first-player form without a question (the grid's last row, only frame lines,
# left out), takes a name with a heart typed by Ctrl+C, plays a whole puzzle
# whose last word has a key queued behind it, shows its end screen, and redraws
# on resizes between 24, 25 and 23 rows; at 80x23 the display question stays.
. "$(dirname "$0")/lib.sh"
top=$(cd "$(dirname "$0")/../.." && pwd)
cp "$top/assets/TXPUZ.DAT" "$top/assets/GRAPHICS.DAT" "$WORK/"
. "$(dirname "$0")/catalogue.inc"
mapfile -t free < <(free_play_names "$WORK/TXPUZ.DAT")
first=${free[0]}
mapfile -t board < <(puzzle_words "$WORK/TXPUZ.DAT" "$first" b)
[ ${#board[@]} -ge 2 ] || fail "the first free-play puzzle has too few board words"

# 80x23: one row too few, the question stays.
start 80 23
wait_for "Tavrix requires 25 rows of text"
expect_row 1 " 23 Tavrix requires 25 rows of text"
expect_row 2 "Y to Continue, other key to exit"
keys n
wait_for "[exit 0]"
[ ! -e "$WORK/PLAYER.DAT" ] || fail "a player database after the question"

# 80x24: straight to the first-player form, the grid from the pane's top row.
start 80 24
wait_for "Create Player!"
lacks "Tavrix requires" || fail "the display question at 80x24"
lacks "enlarge" || fail "the notice at 80x24"
expect_row 1 "╔═"
[ "$(pane | wc -l)" -eq 24 ] || fail "the pane is not 24 rows"
# "Cy", Ctrl+C (the heart) and "0123456789X": ten characters are kept.
press_each C y C-c 0 1 2 3 4 5 6 7 8 9 X
at "Cy♥0123456" 13 19
keys Enter
wait_for "Player Select Menu"
grep -qa $'^\\[P1|Cy\x030123456|' "$WORK/PLAYER.DAT" || { cat -A "$WORK/PLAYER.DAT"; fail "the name in PLAYER.DAT"; }
lacks "enlarge" || fail "the notice at 80x24"

# A whole puzzle; "r" sent with the last word does not retry it at once.
open_first_free_play
k=0
for w in "${board[@]:1}"; do type_word "$w" "Board Words: $((++k)) of ${#board[@]} "; done
keys -l "${board[0]}"
keys Enter r
wait_for "Time Taken:"
at "R to retry this puzzle" 23 50
sleep 1
shows "Time Taken:" || fail "the key queued behind the last word left the summary"
lacks "Time Elapsed" || fail "the key queued behind the last word retried the puzzle"
[[ "$(row 24)" == "                                               │"*"│" ]] ||
  fail "row 24 is not the grid's row 24: '$(row 24)'"
press Escape "Game Select"

# Resizes redraw: 25 rows show the frame's bottom line, 24 leave it out, 23 get
# the notice, and back.
tmux -L "$SOCK" resize-window -t e2e -x 80 -y 25
wait_row 25 "╚═"
tmux -L "$SOCK" resize-window -t e2e -x 80 -y 24
wait_row 24 "║"
wait_row 1 "╔═"
lacks "enlarge" || fail "the notice at 80x24 after a resize"
tmux -L "$SOCK" resize-window -t e2e -x 80 -y 23
wait_for "please enlarge"
tmux -L "$SOCK" resize-window -t e2e -x 80 -y 24
wait_gone "please enlarge"
wait_row 1 "╔═"
press Escape "Player Select Menu"
keys Escape
wait_for "[exit 0]"
expect_tty_restored
echo "ok"
