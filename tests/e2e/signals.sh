#!/usr/bin/env bash
# Signals in a real terminal: every signal that ends the game gives the terminal
# back first; a save past the file-size limit (ulimit -f) fails with the save
# message instead of killing the game; a terminal that cannot place the cursor is
# refused at start.
. "$(dirname "$0")/lib.sh"
fixtures="$(dirname "$0")/fixtures"
cp "$fixtures/TXPUZ.DAT" "$fixtures/GRAPHICS.DAT" "$WORK/"
printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
  '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/PLAYER.DAT"

# Each signal ends the game with the alternate screen left, the cursor shown and
# the terminal cooked again.
for sig in USR1 USR2 ALRM XCPU VTALRM PWR PROF SYS RTMIN+2; do
  start 80 25
  wait_for "Player Select Menu"
  kill -s "$sig" "$(game_pid)"
  wait_for "[exit "
  pane | grep -qF "Player Select Menu" && fail "alternate screen not left after SIG$sig"
  [ "$(tmux -L "$SOCK" display -p -t e2e '#{cursor_flag}')" = 1 ] ||
    fail "cursor left hidden after SIG$sig"
  expect_tty_restored
done

# A file-size limit below the size of the new copy: the save fails and says so; the
# game goes on and PLAYER.DAT is as it was.
records=$(for i in $(seq 200); do printf 'PUZZLE%03d|1|050220261200|30|12|4|0|0\r\n' "$i"; done)
{
  printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' '{PUZZLES}'
  printf '%s' "$records"
  printf '%s\r\n' '{/PUZZLES}' '[/P1]'
} >"$WORK/PLAYER.DAT"
cp "$WORK/PLAYER.DAT" "$WORK/before.dat"
printf '#!/bin/sh\nulimit -f 4\nexec "%s"\n' "$TAVRIX" >"$WORK/limited.sh"
chmod +x "$WORK/limited.sh"
real=$TAVRIX
TAVRIX="$WORK/limited.sh"
start 80 25
TAVRIX=$real
wait_for "Player Select Menu"
press F1 "Create Player!"
press_each B e a
press Enter "Cannot save PLAYER.TMP: File too large"
press Space "Player Select Menu"
pane | grep -qF "Bea" && fail "the player that was not saved is listed"
cmp -s "$WORK/PLAYER.DAT" "$WORK/before.dat" || fail "PLAYER.DAT changed"
[ -e "$WORK/PLAYER.TMP" ] && fail "PLAYER.TMP left behind"
keys Escape
wait_for "[exit 0]"
expect_tty_restored

# TERM=dumb cannot place the cursor: refused with a line, like an unknown TERM.
start 80 25 TERM=dumb
wait_for "[exit 1]"
pane | grep -qF "tavrix: Terminal type 'dumb' cannot place the cursor" ||
  fail "no refusal for TERM=dumb"
expect_tty_restored

# A TERM holding control bytes is named with them quoted: the escape sequences in
# it (a title, a screen clear) reach the terminal as text only.
start 80 25 "TERM=\"\$(printf 'X\\033]0;owned\\007\\033[2JY')\""
wait_for "[exit 1]"
pane | grep -qF "tavrix: Unknown terminal type 'X\x1b]0;owned\x07\x1b[2JY'" ||
  fail "the unknown TERM was not quoted"
expect_tty_restored
echo ok
