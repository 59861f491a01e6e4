#!/usr/bin/env bash
# The mouse: reported only while the game runs (tmux's pane flags say so), off
# while suspended with Ctrl+Z, after the game ends, after Ctrl+\ and with
# --no-mouse. A player chosen, the first free-play puzzle opened and played to its
# end by clicks alone (SGR reports written into the pane, as a terminal sends
# them), and the help scrolled by the wheel.
. "$(dirname "$0")/lib.sh"
shipped_game_with_ann QHELP.TXT
. "$(dirname "$0")/catalogue.inc"
mapfile -t free < <(free_play_names "$WORK/TXPUZ.DAT")
mapfile -t board < <(puzzle_words "$WORK/TXPUZ.DAT" "${free[0]}" b)

# "standard sgr" as the pane's mouse flags show it: "1 1" on, "0 0" off.
mouse_flags() { tmux -L "$SOCK" display -p -t e2e '#{mouse_standard_flag} #{mouse_sgr_flag}'; }
expect_mouse() {  # expect_mouse on|off WHEN
  local want="0 0"
  [ "$1" = on ] && want="1 1"
  flags_are() { [ "$(mouse_flags)" = "$want" ]; }
  WAIT_SECONDS=10 wait_until "mouse reporting $1 $2 (flags now $(mouse_flags))" flags_are
}
# sgr BUTTON ROW COL PRESS(M)|RELEASE(m): one SGR report, byte by byte.
sgr() { keys -H $(printf '\e[<%s;%s;%s%s' "$1" "$3" "$2" "$4" | od -An -tx1); }
click() { sgr 0 "$1" "$2" M; sgr 0 "$1" "$2" m; }
wheel_down() { sgr 65 "$1" "$2" M; }
# click_taken ROW COL: a click sent once the game has read what came before and
# waits again (a menu drops a click left waiting from before, as it drops a key).
click_taken() {
  GAME_PID=$(game_pid)
  local before
  before=$(game_reads)
  click "$1" "$2"
  wait_until "the game to take the click at $1,$2" took_key "$before"
}

start_shell
keys "'$TAVRIX' --no-sound" Enter
wait_for "Create New Player"
expect_mouse on "in the player menu"

# The player, then free play and its first puzzle, each by two clicks on its row.
click_taken 13 12
click_taken 13 12
wait_for "Game Select: Ann"
click_taken 13 8
click_taken 13 8
wait_for "Select a puzzle"
click_taken 13 45
click_taken 13 45
wait_for "Time Elapsed"
wait_for "Board Words: 0 of"

# The wheel's letters, read from the pane: "row col letter" for each.
mapfile -t cells < <(for r in 15 16 17 18 19 20; do
  line=$(row "$r")
  for c in $(seq 50 58); do
    ch=${line:$((c - 1)):1}
    [[ "$ch" =~ ^[A-Z]$ ]] && echo "$r $c $ch"
  done
done)
[ ${#cells[@]} -ge 4 ] || fail "no letters on the wheel: ${cells[*]}"
# click_word WORD: clicks a wheel cell for each letter (each cell once), then the strip.
click_word() {
  local word=$1 i j used=" "
  for ((i = 0; i < ${#word}; i++)); do
    for j in "${!cells[@]}"; do
      read -r r c ch <<<"${cells[$j]}"
      if [ "$ch" = "${word:$i:1}" ] && [[ "$used" != *" $j "* ]]; then
        used+="$j "
        click "$r" "$c"
        continue 2
      fi
    done
    fail "the wheel has no free ${word:$i:1} for $word: ${cells[*]}"
  done
  click 23 54
}
k=0
for w in "${board[@]:1}"; do
  click_word "$w"
  wait_for "Board Words: $((++k)) of ${#board[@]} "
done
click_word "${board[0]}"
wait_for "Time Taken:"

# Suspended, the mouse is the terminal's again; continued, the game's.
keys C-z
wait_for "Stopped"
expect_mouse off "while suspended"
keys fg Enter
wait_for "Time Taken:"
expect_mouse on "after fg"

# "R to retry this puzzle" clicked: the puzzle again; its quit line and Y clicked.
r=$(pane | grep -n "R to retry this puzzle" | cut -d: -f1)
line=$(row "$r")
prefix=${line%%R to retry*}
click "$r" $((${#prefix} + 3))
wait_for "Time Elapsed"
wait_for "ESC Quit!"
click 24 66
wait_for "Quit? [Y/N]"
click 24 72
wait_for "Game Select: Ann"
keys Down Down Enter
wait_for "Create New Player"

# The help, scrolled by the wheel: three lines a step.
keys F10
wait_for "[Quick Help]"
first=$(row 4)
wheel_down 10 10
moved() { [ "$(row 4)" != "$first" ]; }
wait_until "the help to scroll" moved
keys Escape
wait_for "Create New Player"
keys Escape
wait_for "shell>"
expect_mouse off "after the game ended"
shell_flags

# Ctrl+\ (a fatal signal): the handler switches the mouse off too.
keys clear Enter
keys "'$TAVRIX' --no-sound" Enter
wait_for "Create New Player"
expect_mouse on "in the player menu"
keys 'C-\'
wait_for "shell>"
expect_mouse off "after Ctrl+\\"

# --no-mouse: never on.
keys clear Enter
keys "'$TAVRIX' --no-sound --no-mouse" Enter
wait_for "Create New Player"
sleep 0.3
expect_mouse off "with --no-mouse"
keys Escape
wait_for "shell>"
echo ok
