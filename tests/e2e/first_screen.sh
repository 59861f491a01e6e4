#!/usr/bin/env bash
# The first screens reach the terminal a frame at a time: from the start to the
# player select menu the game writes to the terminal once for its set-up, once to
# switch the mouse reports on and once for each frame it shows (the title screen
# with the catalogue's progress, "Player Database", the menu), not once for every
# cursor move. Counted by strace, which names the terminal behind each write.
. "$(dirname "$0")/lib.sh"
command -v strace >/dev/null || fail "strace is not installed (scripts/deps.sh lists it)"
shipped_game_with_ann
log="$WORK/writes.log"
# (start runs '$TAVRIX': each word of the command gets a pair of quotes of its own.)
TAVRIX="strace' '-f' '-y' '-qq' '-e' 'trace=write,writev' '-o' '$log' '--' '$TAVRIX" start 80 25
wait_for "Player Select Menu"
# The menu is the last frame; strace logs its write a moment after the pane shows it.
sleep 0.5
writes=$(grep -cE '^[0-9]+ +(write|writev)\([0-9]+</dev/(pts/[0-9]+|tty)>' "$log")
# Set-up, mouse, three frames: five; a little room for a terminal that needs more
# set-up, far below the hundred of a write at every cursor move.
[ "$writes" -le 8 ] || fail "$writes writes to the terminal up to the player select menu"
echo "ok ($writes writes to the terminal)"
