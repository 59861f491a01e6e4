#!/usr/bin/env bash
# The sound library is loaded when the first tune plays: a game started with
# --no-sound maps none even after a board word (which plays a tune), nor does a
# game with sound before its first tune; where the game was built with sound and
# the system has the library, the board word's tune loads it.
. "$(dirname "$0")/lib.sh"
shipped_game_with_ann
. "$(dirname "$0")/catalogue.inc"
mapfile -t free < <(free_play_names "$WORK/TXPUZ.DAT")
mapfile -t board < <(puzzle_words "$WORK/TXPUZ.DAT" "${free[0]}" b)
[ ${#board[@]} -ge 2 ] || fail "the first free-play puzzle has too few board words"
game=$TAVRIX

# maps_sound: the running game has the sound library mapped.
maps_sound() {
  local pid
  pid=$(pgrep -P "$(tmux -L "$SOCK" display -p -t e2e '#{pane_pid}')" -f "$game" | head -n 1)
  [ -n "$pid" ] || fail "no game running"
  grep -q 'libasound' "/proc/$pid/maps"
}
# play_board_word OPTION...: starts the game with the options, checks the player
# select menu maps no sound library, then opens the first free-play puzzle and
# types its first board word.
play_board_word() {
  # (start runs '$TAVRIX': each option gets a pair of quotes of its own.)
  local quoted=$game option
  for option in "$@"; do quoted+="' '$option"; done
  TAVRIX=$quoted start 80 25
  wait_for "Player Select Menu"
  ! maps_sound || fail "the sound library is mapped at the player select menu (options: $*)"
  open_first_free_play
  type_word "${board[0]}" "Board Words: 1 of ${#board[@]} "
  sleep 0.3  # the tune's audio thread loads the library
}

play_board_word --no-sound
! maps_sound || fail "--no-sound mapped the sound library after a board word"
keys Escape

play_board_word
if grep -qa 'libasound.so.2' "$game" && ldconfig -p | grep -q 'libasound.so.2 '; then
  maps_sound || fail "the board word's tune did not load the sound library"
else
  echo "built without sound or no libasound.so.2 here: its loading not checked"
fi
echo "ok"
