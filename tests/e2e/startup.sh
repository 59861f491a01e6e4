#!/usr/bin/env bash
# The start of the program in a real terminal: the missing-catalogue message stays
# readable after the program ends, and a small window gets the display question.
. "$(dirname "$0")/lib.sh"

# No catalogue: the fatal message is printed after the terminal is given back.
start 80 25
wait_for "[exit 1]"
pane | grep -qx "FATAL ERROR: Cannot load TXPUZ.DAT" || fail "fatal message not readable"

# A 60x20 window: the question; small "y" ends the program without a message.
printf '[PUZZLES]\r\n[/PUZZLES]\r\n' >"$WORK/TXPUZ.DAT"
start 60 20
wait_for "Tavrix requires 80 column text mode"
expect_row 1 " 60 Tavrix requires 80 column text mode"
expect_row 2 "Y to Continue, other key to exit"
pane | grep -q "enlarge" || fail "no notice asking for a larger window"
keys y
wait_for "[exit 0]"
pane | grep -q "Tavrix requires" && fail "screen not restored after the program ended"

# Capital Y goes on: the game runs in the small window (the menu, clipped, with
# the notice asking for a larger window).
cp "$(dirname "$0")/fixtures/TXPUZ.DAT" "$WORK/"
printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '[/P1]' >"$WORK/PLAYER.DAT"
start 60 20
wait_for "Y to Continue"
keys Y
wait_for "Player Select Menu"
pane | grep -q "enlarge" || fail "no notice asking for a larger window"
keys Escape
wait_for "[exit 0]"

# A PLAYER.DAT that cannot be read (a folder, a FIFO) ends the game with one
# readable line, and nothing is written in its place.
rm -f "$WORK/PLAYER.DAT"
mkdir "$WORK/PLAYER.DAT"
start 80 25
wait_for "[exit 1]"
pane | grep -qx "FATAL ERROR: Cannot read PLAYER.DAT: Is a directory" || fail "no message for a folder"
[ -d "$WORK/PLAYER.DAT" ] || fail "the folder was replaced"
expect_tty_restored
rmdir "$WORK/PLAYER.DAT"
mkfifo "$WORK/PLAYER.DAT"
start 80 25
wait_for "[exit 1]"
pane | grep -qx "FATAL ERROR: Cannot read PLAYER.DAT: Not a regular file" || fail "no message for a FIFO"
[ -p "$WORK/PLAYER.DAT" ] || fail "the FIFO was replaced"
rm -f "$WORK/PLAYER.DAT"

# A catalogue that is a link to a device that never ends is no catalogue.
rm -f "$WORK/TXPUZ.DAT"
ln -s /dev/zero "$WORK/TXPUZ.DAT"
start 80 25
wait_for "[exit 1]"
pane | grep -qx "FATAL ERROR: Cannot load TXPUZ.DAT" || fail "no fatal message for /dev/zero"

# A second game in the same folder is refused while the first plays on, so that
# the two cannot overwrite each other's saves.
rm -f "$WORK/TXPUZ.DAT"
printf '[PUZZLES]\r\n[/PUZZLES]\r\n' >"$WORK/TXPUZ.DAT"
printf '[P1|Ann|01012026|01012026|0|0|0|0]\r\n[/P1]\r\n' >"$WORK/PLAYER.DAT"
start 80 25
wait_for "Player Select Menu"
set +e
second=$(cd "$WORK" && "$TAVRIX" 2>&1 </dev/null)
status=$?
set -e
[ "$status" -eq 1 ] || fail "a second game in the folder ended with $status"
[[ "$second" == "tavrix: another Tavrix is already playing in "* ]] || fail "second game said: $second"
wait_for "Player Select Menu"
keys Escape
wait_for "[exit 0]"
start 80 25  # the folder is free again once the first game has ended
wait_for "Player Select Menu"
keys Escape
wait_for "[exit 0]"

# An unknown option is named with its control bytes quoted.
set +e
odd=$(cd "$WORK" && "$TAVRIX" "$(printf -- '--x\033[2J\007')" 2>&1 </dev/null)
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown option ended with $status: $odd"
[ "$odd" = 'tavrix: unknown option --x\x1b[2J\x07 (try --help)' ] || fail "an unknown option gave: $odd"

# Started in a folder that has been removed: one plain line and a status of its
# own, before the terminal is touched.
printf '#!/bin/sh\nmkdir "%s/gone" && cd "%s/gone" && rmdir ../gone && exec "%s"\n' "$WORK" "$WORK" "$TAVRIX" >"$WORK/gone.sh"
chmod +x "$WORK/gone.sh"
set +e
gone=$("$WORK/gone.sh" 2>&1 </dev/null)
status=$?
set -e
[ "$status" -eq 4 ] || fail "a game in a removed folder ended with $status: $gone"
[ "$gone" = "tavrix: the current folder has been removed; start the game in another folder" ] ||
  fail "a game in a removed folder said: $gone"
real=$TAVRIX
TAVRIX="$WORK/gone.sh"
start 80 25
TAVRIX=$real
wait_for "[exit 4]"
pane | grep -qF "tavrix: the current folder has been removed" || fail "no message in the terminal"
expect_tty_restored
echo "ok"
