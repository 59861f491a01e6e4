#!/usr/bin/env bash
# Today's puzzle on three days of a calendar set with TAVRIX_TODAY (28 February
# 2028, the leap day after it, and 2 March after a missed day): D in the game
# select menu gives a new puzzle each day and the same one in another fresh data
# folder, plays to completion by typing its board words, is kept in PLAYER.DAT as
# a record named by its day, and the streak in the menu's box shows 1, then 2, and
# drops back after the missed day. S on the ending puts the result line in tmux's
# paste buffer; C shows the calendar of the days played with the menu's streak.
# Five bag words earn a free hint that costs no try. Three practice puzzles in a
# row change the player file's totals only. A hint and the words view work on it as on any
# puzzle. A bad TAVRIX_TODAY is refused.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/catalogue.inc"
gen=${2:?usage: daily.sh PATH_TO_TAVRIX PATH_TO_TAVRIX_GEN}
assets="$(dirname "$0")/../../assets"

out=$(TAVRIX_TODAY=2028-02-30 "$TAVRIX" 2>&1) && fail "TAVRIX_TODAY=2028-02-30 was taken"
for seed in 0 1000000 12x ''; do
  said=$("$TAVRIX" --practice "$seed" 2>&1) && fail "--practice '$seed' was taken"
  [[ $said == "tavrix: --practice: a practice seed is a number from 1 to 999999 (try --help)" ]] ||
    fail "no reason for the seed '$seed': $said"
done
[[ $out == *"TAVRIX_TODAY must be a date YYYY-MM-DD"* ]] || fail "no reason for a bad date: $out"

for folder in a b; do
  mkdir "$WORK/$folder"
  cp "$assets/TXPUZ.DAT" "$assets/GRAPHICS.DAT" "$assets/TXWORDS.DAT" "$WORK/$folder/"
  printf '%s\r\n' '[P1|Ann|05022026|01032026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
    '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/$folder/PLAYER.DAT"
done

# The board: the play screen's rows 2 to 24 left of the panels (the covered cells
# and the background), which only the puzzle decides.
board() {
  local l
  pane | sed -n 2,24p | while IFS= read -r l; do printf '%s\n' "${l:0:46}"; done
}

# open FOLDER DAY STREAK: starts the game in FOLDER on DAY, checks the box's two
# rows (STREAK is the streak row's text), presses D and waits for the play screen.
open() {
  local folder=$1 day=$2 streak=$3
  start 80 25 "-C $WORK/$folder TAVRIX_TODAY=$day"
  wait_for "Player Select Menu"
  press Enter "Game Select: Ann"
  wait_for "Daily streak: $streak"
  wait_for "Press D for today's puzzle"
  press d "Daily Puzzle: $day"
  wait_for "Time Elapsed:"
  has_row 4 "Puzzle: ($(date -ud "$day" +%a)) Daily $day"
}
# has_row N TEXT: row N holds TEXT (once the screen is drawn).
row_holds() { [[ "$(row "$1")" == *"$2"* ]]; }
has_row() { WAIT_SECONDS=5 wait_until "row $1 to hold: $2" row_holds "$@"; }

# play DAY: types the day's board words (tavrix-gen prints the day's block), each
# once the count of the word before it shows, and waits for the end screen.
play() {
  local day=$1 w n=0
  "$gen" --daily "$day" --word-file "$assets/TXWORDS.DAT" >"$WORK/$day.block" ||
    fail "tavrix-gen --daily $day"
  mapfile -t words < <(puzzle_words "$WORK/$day.block" "Daily $day" b)
  [ ${#words[@]} -ge 4 ] || fail "the puzzle of $day has ${#words[@]} board words"
  for w in "${words[@]:0:${#words[@]}-1}"; do
    type_word "$w" "Board Words: $((++n)) of ${#words[@]} "
  done
  type_word "${words[-1]}" "Daily Puzzle: $day Complete!"
}
# leave: from the end screen to the menu (checking its rows), then out of the game.
leave() {
  press Escape "Game Select: Ann"
  wait_for "Press D to replay today's puzzle"
  wait_for "Daily streak: $1"
  press Escape "Player Select Menu"
  press Escape "[exit 0]"
  expect_tty_restored
}

# Day 1 in folder a: no streak yet; the puzzle plays to its end.
open a 2028-02-28 "0 days, best 0"
board >"$WORK/a1"
play 2028-02-28
wait_for "Streak: 1 day, best 1"
shows "R to retry this puzzle" || fail "no retry offered"
pane | grep -qF "Next Up" && fail "a next puzzle is offered"
# S: the result line on the screen and, through OSC 52, in tmux's paste buffer.
tmux -L "$SOCK" set -s set-clipboard on
press s "Tavrix 2028-02-28  "
shared=$(row 14 | sed -e 's/^.//' -e 's/ *$//')
[[ $shared =~ ^Tavrix\ 2028-02-28\ \ ■+\ \ [0-9]+:[0-9]{2}\ \ 0\ tries\ \ 0\ hints\ \ [0-9]+\ bag\ \ streak\ 1$ ]] ||
  fail "not a result line: $shared"
for w in "${words[@]}"; do [[ $shared == *"$w"* ]] && fail "the result names $w"; done
buffer_holds() { [ "$(tmux -L "$SOCK" show-buffer 2>/dev/null)" = "$1" ]; }
WAIT_SECONDS=5 wait_until "the paste buffer to hold the result" buffer_holds "$shared"
leave "1 day, best 1"
grep -qaE "^Daily 2028-02-28\|1\|28022028[0-9]{4}\|" "$WORK/a/PLAYER.DAT" || fail "no record of 2028-02-28"
grep -qa "^\[P1|Ann|05022026|28022028|[0-9]*|[0-9]*|1|0\]" "$WORK/a/PLAYER.DAT" ||
  fail "the totals do not count the completion"

# The same day in folder b: the same puzzle. Quitting it keeps no record.
open b 2028-02-28 "0 days, best 0"
board >"$WORK/b1"
cmp -s "$WORK/a1" "$WORK/b1" || fail "two folders got different puzzles on one day"
press Escape "Quit? [Y/N]"
press Y "Game Select: Ann"
press Escape "Player Select Menu"
press Escape "[exit 0]"
grep -qa "^Daily" "$WORK/b/PLAYER.DAT" && fail "a quit puzzle was recorded"

# Day 2, the leap day: yesterday's puzzle keeps the streak going; a new puzzle.
open a 2028-02-29 "1 day, best 1"
board >"$WORK/a2"
cmp -s "$WORK/a1" "$WORK/a2" && fail "the next day gave the same puzzle"
press F3 "Hint shown: one try used"
play 2028-02-29
wait_for "Streak: 2 days, best 2"
# The words of the day's puzzle, and back to the same ending with its keys.
wait_for "Press W for the words"
press w "BOARD WORDS"
press Escape "Streak: 2 days, best 2"
shows "R to retry this puzzle" || fail "the retry is gone after the words"
leave "2 days, best 2"
grep -qaE "^Daily 2028-02-29\|1\|29022028[0-9]{4}\|[0-9]+\|[0-9]+\|[0-9]+\|1\|" "$WORK/a/PLAYER.DAT" ||
  fail "the hinted day's record does not count the hint as a try"

# 2 March after a missed day: the streak has dropped back; playing starts it anew.
# Five bag words first earn a free hint, which costs no try.
open a 2028-03-02 "0 days, best 2"
"$gen" --daily 2028-03-02 --word-file "$assets/TXWORDS.DAT" >"$WORK/bag.block" || fail "tavrix-gen"
mapfile -t bag < <(puzzle_words "$WORK/bag.block" "Daily 2028-03-02" o)
[ ${#bag[@]} -ge 5 ] || fail "2028-03-02 has ${#bag[@]} bag words"
for n in 1 2 3 4; do type_word "${bag[n-1]}" "Bag Words:  $n of"; done
type_word "${bag[4]}" "${bag[4]} in the bag: hint earned"
has_row 20 "F3 Hint (1 free)"
press F3 "Free hint shown: no try used"
has_row 7 "Invalid Attempts: 0 "
has_row 20 "F3 Hint         "
play 2028-03-02
wait_for "Streak: 1 day, best 2"
# C: the calendar, with the menu's streak; Esc comes back to the same ending.
press c "Daily puzzles: Ann, the last 16 weeks"
wait_for "Streak: 1 day, best 2"
wait_for "Days played: 3"
has_row 20 "[■02]"
press Escape "Daily Puzzle: 2028-03-02 Complete!"
shows "Streak: 1 day, best 2" || fail "the ending is not drawn again"
leave "1 day, best 2"
[ "$(grep -ca '^Daily 2028-0' "$WORK/a/PLAYER.DAT")" = 3 ] || fail "not one record per day played"
tr -d '\r' <"$WORK/a/PLAYER.DAT" | grep -qE "^Daily 2028-03-02\|1\|02032028[0-9]{4}\|[0-9]+\|[0-9]+\|[0-9]+\|0\|5$" ||
  fail "the free hint counted as a try: $(grep -a "^Daily 2028-03-02" "$WORK/a/PLAYER.DAT")"

# Three practice puzzles in a row: P in the menu, then P on each ending. The
# player file keeps its records as they were; only the header's totals change.
tr -d '\r' <"$WORK/a/PLAYER.DAT" | sed 1d >"$WORK/records.before"
before=$(head -c 200 "$WORK/a/PLAYER.DAT" | head -n 1 | tr -d '\r')
start 80 25 "-C $WORK/a TAVRIX_TODAY=2028-03-02"
wait_for "Player Select Menu"
press Enter "Game Select: Ann"
wait_for "Press P for a practice puzzle"
press c "Days played: 3"
press Escape "Press C for the calendar"
# seed_shown: the panel's title names a seed (then in $seed), drawn to its end.
seed_shown() {
  seed=$(row 2 | sed -n 's/.*Practice Puzzle: seed \([0-9]*\) .*/\1/p')
  [ -n "$seed" ]
}
keys p
for round in 1 2 3; do
  WAIT_SECONDS=5 wait_until "a seed on the panel" seed_shown
  has_row 4 "Puzzle: (#$seed) Practice"
  "$gen" --practice "$seed" --word-file "$assets/TXWORDS.DAT" >"$WORK/p$round.block" ||
    fail "tavrix-gen --practice $seed"
  mapfile -t words < <(puzzle_words "$WORK/p$round.block" Practice b)
  n=0
  for w in "${words[@]:0:${#words[@]}-1}"; do
    type_word "$w" "Board Words: $((++n)) of ${#words[@]} "
  done
  type_word "${words[-1]}" "Practice Puzzle: seed $seed Complete!"
  wait_for "P for another"
  shows "R to retry this puzzle" || fail "no retry offered"
  [ $round = 3 ] || keys p
done
press Escape "Game Select: Ann"
wait_for "Completed a Puzzle: 6 "
press Escape "Player Select Menu"
press Escape "[exit 0]"
tr -d '\r' <"$WORK/a/PLAYER.DAT" | sed 1d | cmp -s - "$WORK/records.before" ||
  fail "practice puzzles changed the records: $(tr -d '\r' <"$WORK/a/PLAYER.DAT")"
after=$(head -n 1 "$WORK/a/PLAYER.DAT" | tr -d '\r')
[[ $after =~ ^\[P1\|Ann\|05022026\|02032028\|[0-9]+\|[0-9]+\|6\|[0-9]+\]$ ]] ||
  fail "the totals do not count three practice puzzles: $before -> $after"
echo ok
