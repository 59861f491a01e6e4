#!/usr/bin/env bash
# A fresh folder: create the first player, a second one, rename, a refused
# rename, delete, leave; PLAYER.DAT must be exactly what the game writes.
. "$(dirname "$0")/lib.sh"
fixtures="$(dirname "$0")/fixtures"
cp "$fixtures/TXPUZ.DAT" "$fixtures/GRAPHICS.DAT" "$WORK/"

start 80 25
wait_for "Create Player!"
expect_row 2 "║                  _________"
expect_row 11 "║   Create Player!"
pane | grep -qF "( oo )" || fail "new-player picture missing"
[ ! -e "$WORK/PLAYER.DAT" ] || fail "PLAYER.DAT written before a name was entered"

keys A n n Enter
wait_for "Player Select Menu"
today=$(date +%d%m%Y)
printf '%s\r\n' "[P1|Ann|$today|$today|0|0|0|0]" '{COLLECTIONS}' '{/COLLECTIONS}' \
  '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/expected"
cmp "$WORK/PLAYER.DAT" "$WORK/expected" || fail "first PLAYER.DAT differs"
expect_row 13 "║        [►] Ann"
# The menu title in light blue: tmux shows it as bright blue.
pane_colours | sed -n 11p | grep -qF $'\e[94mPlayer Select Menu' || fail "title colour"

keys F1
wait_for "Create Player!"
keys B o b Enter
wait_for "[ ] Bob"

# Rename Bob to Rob; then Ann to Rob is refused.
keys Down F2
wait_for "Edit Player"
keys BSpace BSpace BSpace R o b Enter
wait_for "[ ] Rob"
keys F2
wait_for "Edit Player"
keys BSpace BSpace BSpace R o b Enter
wait_for "Rob Name already exists! (key..)"
keys x
sleep 0.3
pane | grep -qF "Name already exists" && fail "message not cleared"
keys Escape
wait_for "Player Select Menu"

# Delete Rob (the second player) after the K confirmation.
keys Down F2
wait_for "Edit Player"
keys F3
wait_for "Press 'K' to DELETE"
keys K
wait_for "Player Select Menu"
sleep 0.3
pane | grep -qF "Rob" && fail "deleted player still listed"

keys Escape
wait_for "[exit 0]"
pane | grep -qx "Thank you for playing Tavrix Text-Mode Edition" || fail "farewell not readable"
cmp "$WORK/PLAYER.DAT" "$WORK/expected" || { cat -A "$WORK/PLAYER.DAT"; fail "final PLAYER.DAT differs"; }
[ ! -e "$WORK/PLAYER.TMP" ] || fail "PLAYER.TMP left behind"
echo ok
