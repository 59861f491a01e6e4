#!/usr/bin/env bash
# first_run.sh TAVRIX [HOME]: the tavrix command started from an empty folder with
# an empty home (HOME, or a fresh one): the data folder is made and given the
# shipped files, the first-player form shows, a player is created, the game is
# left, and PLAYER.DAT is in the data folder while the starting folder stays empty.
. "$(dirname "$0")/../e2e/lib.sh"
home=${2:-$WORK/home}
mkdir -p "$WORK/empty" "$home"
[ -z "$(ls -A "$home")" ] || fail "the home folder $home is not empty"

start 80 25 "-C $WORK/empty -u XDG_DATA_HOME HOME=$home"
wait_for "Create Player!" 10
keys A n n Enter
wait_for "Player Select Menu"
expect_row 13 "║        [►] Ann"
keys Escape
wait_for "[exit 0]"
expect_tty_restored

data="$home/.local/share/tavrix"
grep -q "^\[P1|Ann|" "$data/PLAYER.DAT" || fail "no player Ann in $data/PLAYER.DAT"
for f in TXPUZ.DAT GRAPHICS.DAT QHELP.TXT README.TXT; do
  [ -s "$data/$f" ] || fail "$f was not copied into the data folder"
done
[ -z "$(ls -A "$WORK/empty")" ] || fail "files were written into the starting folder"
echo ok
