#!/usr/bin/env bash
# The presenter in real terminals: centred in a large window, colours, the
# fallbacks of a non-UTF-8 locale (where a covered cell stands apart from the
# background) and of a monochrome terminal (where a hinted letter still stands
# out), Ctrl+S not
# freezing the screen, and the terminal given back after SIGTERM.
. "$(dirname "$0")/lib.sh"
fixtures="$(dirname "$0")/fixtures"
cp "$fixtures/TXPUZ.DAT" "$fixtures/GRAPHICS.DAT" "$WORK/"
printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
  '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/PLAYER.DAT"

# 100x31: the grid stands centred, 10 columns and 3 rows in.
start 100 31
wait_for "Player Select Menu"
[ "$(row 4)" = "          ╔$(printf '═%.0s' $(seq 78))╗" ] || fail "frame not centred: '$(row 4)'"
[[ "$(row 5)" == "          ║                  _________"* ]] || fail "banner not centred"
# The banner is white (bright), the menu title light blue, the marker row grey.
pane_colours | sed -n 5p | grep -qF $'\e[97m _________' || fail "banner colour"
pane_colours | sed -n 14p | grep -qF $'\e[94mPlayer Select Menu' || fail "title colour"
# Ctrl+S and Ctrl+Q reach the game (no flow control), and keys still work.
press_each C-s C-q
press F2 "Edit Player"
keys Escape
wait_for "Player Select Menu"
# Resizing to 90x28 redraws centred; to 83x26 too, the odd column and row of the
# margins on the right and at the bottom; to 70x20 shows the notice.
tmux -L "$SOCK" resize-window -t e2e -x 90 -y 28
wait_row 2 "     ╔═"
tmux -L "$SOCK" resize-window -t e2e -x 83 -y 26
wait_row 1 " ╔═"
at "╝" 25 81
[ -z "$(row 26)" ] || fail "the bottom margin is not the odd row: '$(row 26)'"
tmux -L "$SOCK" resize-window -t e2e -x 70 -y 20
wait_for "please enlarge"
tmux -L "$SOCK" resize-window -t e2e -x 80 -y 25
wait_row 11 "║        Player Select Menu"
# SIGTERM: the terminal is given back before the program ends.
kill -TERM "$(game_pid)"
wait_for "[exit 143]"
pane | grep -qF "Player Select Menu" && fail "alternate screen not left after SIGTERM"
expect_tty_restored

# Without UTF-8: line drawing and plain stand-ins, never raw bytes.
start 80 25 LANG=C LC_ALL=C
wait_for "Player Select Menu"
# tmux decodes UTF-8 (terminfo U8), so plain ASCII stands in for the lines.
expect_row 1 "+-----"
expect_row 13 "|        [>] Ann"
pane | grep -q $'\xc3' && fail "raw UTF-8 bytes shown in a C locale"
keys Escape
wait_for "[exit 0]"
expect_tty_restored

# Without UTF-8 a covered board cell stands apart from the background: on the
# shipped Anvil Rock (leaves, whose pictures stand in as *) every @ is a covered
# cell between its two sides.
mkdir "$WORK/shipped"
top=$(cd "$(dirname "$0")/../.." && pwd)
cp "$top/assets/TXPUZ.DAT" "$top/assets/GRAPHICS.DAT" "$WORK/PLAYER.DAT" "$WORK/shipped/"
start 80 25 "-C $WORK/shipped LANG=C LC_ALL=C"
wait_for "Player Select Menu"
press Enter "Game Select"
press Enter "Select a puzzle"
press_each Down Down
press Enter "Time Elapsed"
at "Anvil Rock" 4 61
board_area() { pane | cut -c2-45 | sed -n 2,24p; }
board_area | grep -q '[*]' || fail "no leaves on the board's background"
[ "$(board_area | grep -o '@' | wc -l)" -gt 0 ] || fail "no covered cell shows @"
! board_area | grep -qP '(?<!\|)@|@(?!\|)' || fail "an @ that is not a covered cell"
press Escape "Quit? [Y/N]"
press Y "Game Select"
press Escape "Player Select Menu"
keys Escape
wait_for "[exit 0]"

# A monochrome terminal: the light-grey background of the name field is reverse
# video, the bright banner bold.
start 80 25 TERM=vt100
wait_for "Player Select Menu"
pane_colours | sed -n 2p | grep -qF $'\e[1m _________' || fail "banner not bold"
keys F2
wait_for "Edit Player"
pane_colours | sed -n 15p | grep -qF $'\e[7mAnn' || fail "name field not in reverse video"
keys Escape
wait_for "Player Select Menu"
keys Escape
wait_for "[exit 0]"

# The screens know the terminal has no colours: on a board whose letters are
# bright (bold), a hinted letter stands out by being the one that is not.
mkdir "$WORK/mono"
cp "$fixtures/GRAPHICS.DAT" "$WORK/PLAYER.DAT" "$WORK/mono/"
printf '%s\r\n' 'A bright board.' '[FREEPLAY]' 'Cats' '[/FREEPLAY]' '[COLLECTIONS]' \
  '[/COLLECTIONS]' '[PUZZLES]' '#1' '{Cats|10|0|0|0|0|1|1|1' 'made by hand' 'x' \
  '15001500000007' 'CATS|2,2|KHU' 'CAT|2,2|PVU' 'ACT|0,0|OU' '{/Cats}' '[/PUZZLES]' \
  >"$WORK/mono/TXPUZ.DAT"
# A letter drawn without bold between bold cell edges.
plain_letters() { pane_colours | grep -oE $'\e\\[0m(\e\\[[0-9;]*m)*[A-Z]\e\\[1m' | wc -l; }
start 80 25 "-C $WORK/mono TERM=vt100"
wait_for "Player Select Menu"
press Enter "Game Select"
press Enter "Select a puzzle"
press Enter "Time Elapsed"
keys -l cat
press Enter "CAT is on the board"
[ "$(plain_letters)" = 0 ] || fail "a found letter is not bold"
press F3 "Hint shown: one try used"
[ "$(plain_letters)" = 1 ] || fail "the hinted letter does not stand out"
press Escape "Quit? [Y/N]"
press Y "Game Select"
press Escape "Player Select Menu"
# A terminal without an alternate screen (vt100, the Linux console) is cleared
# at the end: the farewell line stands alone, not over what the game drew.
keys Escape
wait_for "[exit 0]"
pane | grep -qxF "Thank you for playing Tavrix Text-Mode Edition" || fail "farewell mixed with the game screen"
pane | grep -qF "Player Select Menu" && fail "game screen left behind without an alternate screen"
echo ok
