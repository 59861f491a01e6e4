#!/usr/bin/env bash
# The terminal's own keys in a shell with job control: Ctrl+Z gives the shell back
# with the terminal cooked, fg brings the whole screen back with the play clock
# where it stood (the time stopped is not played), a SIGTSTP from outside does the
# same, and Ctrl+C works as Escape: the quit question in play, the end in the
# player select menu; Ctrl+\ quits with the terminal given back.
. "$(dirname "$0")/lib.sh"
shipped_game_with_ann
. "$(dirname "$0")/catalogue.inc"

start_shell
keys "'$TAVRIX' --no-sound" Enter
wait_for "Player Select Menu"

# The player select menu: suspended and continued, the screen is whole again. Its
# picture is taken once two looks a moment apart agree (the menu fully drawn).
wait_for "Create New Player"
settled() { menu=$(pane); sleep 0.2; [ "$(pane)" = "$menu" ]; }
wait_until "the menu to be drawn" settled
keys C-z
wait_for "Stopped"
[ "$(tmux -L "$SOCK" display -p -t e2e '#{alternate_on}')" = 0 ] || fail "alternate screen kept while suspended"
[ "$(tmux -L "$SOCK" display -p -t e2e '#{cursor_flag}')" = 1 ] || fail "cursor hidden while suspended"
shell_flags
keys fg Enter
same_menu() { [ "$(pane)" = "$menu" ]; }
WAIT_SECONDS=15 wait_until "the menu to be whole again after fg" same_menu
# The keys still reach the game.
keys F2
wait_for "Edit Player"
keys Escape
wait_for "Select Player"

# The play screen: the clock holds while the game is stopped.
open_first_free_play
clock() { row 6 | grep -oE 'Time Elapsed: [0-9]+:[0-9]+' | grep -oE '[0-9]+:[0-9]+$'; }
seconds() { local t; t=$(clock); echo $((10#${t%:*} * 60 + 10#${t#*:})); }
wait_for "Time Elapsed: 0:02" 10
held=$(seconds)
keys C-z
wait_for "Stopped"
# Six seconds pass in the shell before fg; the clock may have ticked once between
# its reading and the stop, and once before it is read again.
keys "sleep 6; fg" Enter
wait_for "Time Elapsed:" 15
wait_for "Board Words:"
after=$(seconds)
[ "$after" -le $((held + 2)) ] || fail "the clock ran on while stopped: $held then $after"
framed() { [[ "$(row 1)" == "╔"* && "$(row 25)" == "╚"* ]]; }
WAIT_SECONDS=15 wait_until "the play screen to be whole again after fg" framed
# A SIGTSTP from outside stops it the same way.
kill -TSTP "$(game_pid)"
wait_for "Stopped"
shell_flags
keys fg Enter
wait_for "Time Elapsed:"
wait_for "Board Words:"

# Ctrl+C asks the quit question; N plays on, Y leaves the puzzle.
keys C-c
wait_for "Quit? [Y/N]"
keys N
wait_for "ESC Quit!"
keys C-c
wait_for "Quit? [Y/N]"
keys Y
wait_for "Game Select: Ann"
keys Down Down Enter
wait_for "Player Select Menu"
# In the player select menu Ctrl+C ends the game as Escape does.
keys C-c
wait_for "Thank you for playing Tavrix Text-Mode Edition"
wait_for "shell>"
shell_flags
# Ctrl+\ quits at once, the terminal given back first.
keys clear Enter
keys "'$TAVRIX' --no-sound" Enter
wait_for "Player Select Menu"
keys 'C-\'
wait_for "shell>"  # shown again once the game has left its own screen
pane | grep -qE '^Quit' || fail "the shell does not report the game quit"
[ "$(tmux -L "$SOCK" display -p -t e2e '#{alternate_on}')" = 0 ] || fail "alternate screen kept after Ctrl+\\"
shell_flags
echo ok
