#!/usr/bin/env bash
# Stopped and continued more than once in a shell with job control: a SIGSTOP from
# outside on a menu (which the game cannot see coming) leaves it whole and taking
# keys after fg; signal characters changed or switched off with stty while it was
# stopped are the ones it obeys afterwards (a NUL byte then being no signal); and
# the play clock leaves out every time stopped, however many and whichever way.
. "$(dirname "$0")/lib.sh"
shipped_game_with_ann
. "$(dirname "$0")/catalogue.inc"

start_shell
keys "'$TAVRIX' --no-sound" Enter
wait_for "Create New Player"
settled() { menu=$(pane); sleep 0.2; [ "$(pane)" = "$menu" ]; }
wait_until "the menu to be drawn" settled
same_menu() { [ "$(pane)" = "$menu" ]; }

# SIGSTOP from outside: the shell takes the terminal back (cooked) and writes over
# the game's screen; after fg the menu is drawn whole again and a key needs no Enter.
kill -STOP "$(game_pid)"
wait_for "Stopped"
shell_flags
keys fg Enter
WAIT_SECONDS=15 wait_until "the menu to be whole again after SIGSTOP and fg" same_menu
press F2 "Edit Player"
press Escape "Select Player"

# Stopped with Ctrl+Z, interrupt and quit switched off and suspend moved to Ctrl+X.
keys C-z
wait_for "Stopped"
keys clear Enter
keys "stty intr undef quit undef susp ^X; fg" Enter
WAIT_SECONDS=15 wait_until "the menu to be whole again after fg" same_menu
# Ctrl+C and a NUL byte (the value of a switched-off character) are no longer
# Escape, nor is Ctrl+Z a stop: the game stays on its menu and takes the next key.
press_each C-c C-@ C-z
press F2 "Edit Player"
press Escape "Select Player"
lacks "Stopped" || fail "Ctrl+Z stopped the game after stty moved suspend away"
keys C-x
wait_for "Stopped"
keys clear Enter
keys "stty intr ^C quit ^\\\\ susp ^Z; fg" Enter
WAIT_SECONDS=15 wait_until "the menu to be whole again after the settings came back" same_menu

# The play clock over four stops in one game (Ctrl+Z and a SIGTSTP from outside,
# twice), each two seconds in the shell. The clock counts one step for any
# change of its second it sees, so a stop wrongly counted shows as one second too
# many at the next continuation: from its first reading the clock moves by the
# time that passed less the time stopped, to the second. Each stop lasted at least
# from the shell's "Stopped" to the moment the shell ran fg, and at most from the
# key that stopped the game to the play screen drawn again.
open_first_free_play
clock() { row 6 | grep -oE 'Time Elapsed: [0-9]+:[0-9]+' | grep -oE '[0-9]+:[0-9]+$'; }
seconds() { local t; t=$(clock); echo $((10#${t%:*} * 60 + 10#${t#*:})); }
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
framed() { [[ "$(row 1)" == "╔"* && "$(row 25)" == "╚"* ]]; }
wait_for "Time Elapsed: 0:02" 10
held=$(seconds)
first=$(now_ms)
stopped_least=0 stopped_most=0
for how in C-z TSTP C-z TSTP; do
  began=$(now_ms)
  if [ "$how" = TSTP ]; then kill -TSTP "$(game_pid)"; else keys "$how"; fi
  wait_for "Stopped"
  seen=$(now_ms)
  keys clear Enter
  rm -f "$WORK/resumed"
  keys "sleep 2; echo \${EPOCHREALTIME/./} >resumed; fg" Enter
  wait_for "Board Words:" 20
  WAIT_SECONDS=15 wait_until "the play screen to be whole again after fg" framed
  stopped_most=$((stopped_most + $(now_ms) - began))
  stopped_least=$((stopped_least + $(cat "$WORK/resumed") / 1000 - seen))
done
after=$(seconds)
passed=$(($(now_ms) - first))
# A reading is up to a second behind the time it shows.
most=$(((passed - stopped_least) / 1000 + held + 1))
least=$(((passed - stopped_most) / 1000 + held - 1))
[ "$after" -le "$most" ] ||
  fail "the clock counted time stopped: $held then $after over $passed ms, $stopped_least ms of them stopped"
[ "$after" -ge "$least" ] ||
  fail "the clock left out more than the stops: $held then $after over $passed ms, at most $stopped_most stopped"

press Escape "Quit? [Y/N]"
press Y "Game Select: Ann"
keys Down Down Enter
wait_for "Player Select Menu"
keys Escape
wait_for "Thank you for playing Tavrix Text-Mode Edition"
wait_for "shell>"
shell_flags
echo ok
