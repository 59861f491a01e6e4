#!/usr/bin/env bash
# A hint, the feedback line and the answers: a small puzzle played with one hint
# (its letter on the board, its cost in the panel), every kind of feedback, the
# completed puzzle's record in PLAYER.DAT with the hint counted as an invalid
# attempt, then W on the completion screen shows the words with a definition from
# the installed WordNet, and Escape brings the same screen back. The next puzzle
# is lost on its limit of invalid attempts, its screen says how far the game got,
# and its words show the missed ones first, each word's most used part of speech
# first.
. "$(dirname "$0")/lib.sh"
assets="$(dirname "$0")/../../assets"
cp "$assets/GRAPHICS.DAT" "$WORK/"
printf '%s\r\n' 'Two puzzles for the answers journey.' '[FREEPLAY]' 'Cats' 'Races' '[/FREEPLAY]' \
  '[COLLECTIONS]' '[/COLLECTIONS]' '[PUZZLES]' '#2' '{Cats|10|0|0|0|0|1|1|1' 'made by hand' \
  'x' '15000700000007' 'CATS|2,2|KHU' 'CAT|2,2|PVU' 'ACT|0,0|OU' '{/Cats}' \
  '{Races|10|0|0|2|0|1|1|4' 'made by hand' 'x' '15000700000007' 'RACES|2,2|KHU' 'RACE|2,2|PVU' \
  'SEE|0,0|OU' 'BEAR|0,0|OU' 'LEAD|0,0|OU' 'ACE|0,0|OU' '{/Races}' '[/PUZZLES]' \
  >"$WORK/TXPUZ.DAT"
printf '%s\r\n' '[P1|Ann|01012026|01012026|0|0|0|0]' '{COLLECTIONS}' '{/COLLECTIONS}' \
  '{PUZZLES}' '{/PUZZLES}' '[/P1]' >"$WORK/PLAYER.DAT"
[ -f /usr/share/wordnet/index.noun ] || fail "wordnet-base is not installed"
. "$(dirname "$0")/catalogue.inc"
today=$(date +%d%m%Y)

start 80 25
wait_for "Player Select Menu"
open_first_free_play
at "F3 Hint" 20 64

# The hint: CAT is the shortest word, its first letter the C at board cell 2,2.
keys F3
wait_for "Hint shown: one try used"
at "C" 5 6
at "Invalid Attempts: 1" 7 48
at "Board Words: 0 of 2" 8 48
# Too few letters: said, and gone with the next letter.
type_word "CA" "A word needs three letters"
keys -l T
wait_gone "A word needs three letters"
keys Enter
wait_for "CAT is on the board"
type_word "CAT" "CAT is found already"
type_word "TAC" "TAC is not in this puzzle"
type_word "ACT" "ACT goes in the word bag"
type_word "CATS" "Time Taken:"
at "Invalid/Duplicate Attempts: 3" 17 11
at "Press W for the words" 22 11

# The hint is an invalid attempt in the record (field 7) and in the errors.
tr -d '\r' <"$WORK/PLAYER.DAT" | grep -qE "^\[P1\|Ann\|01012026\|$today\|[0-9]+\|3\|1\|3\]$" ||
  fail "header: $(head -n 1 "$WORK/PLAYER.DAT")"
tr -d '\r' <"$WORK/PLAYER.DAT" | grep -qE "^Cats\|1\|$today[0-9]{4}\|[0-9]+\|[0-9]+\|[0-9]+\|3\|1$" ||
  fail "record: $(grep -a '^Cats' "$WORK/PLAYER.DAT")"
cp "$WORK/PLAYER.DAT" "$WORK/saved"
pane >"$WORK/end_screen"

# The answers, with what WordNet says a cat is.
keys w
wait_for "[The Words of the Puzzle]"
wait_for "Words of the puzzle with the keyword CATS"
shows "found   CATS" || fail "the keyword is not listed as found"
shows "found   CAT" || fail "CAT is not listed"
shows "noun  feline mammal" || fail "no meaning from WordNet"
keys NPage
wait_for "found   ACT"
keys Escape
wait_for "Press W for the words"
wait_gone "[The Words of the Puzzle]"
cmp <(pane) "$WORK/end_screen" || fail "the end screen did not come back as it was"
cmp "$WORK/PLAYER.DAT" "$WORK/saved" || fail "looking at the words changed PLAYER.DAT"

# The next puzzle, lost after two invalid attempts, with one board word and one
# bag word found.
keys y
wait_for "Invalid Attempts Remain: 2"
type_word "RACE" "Board Words: 1 of 2"
type_word "ACE" "Bag Words:  1 of 4"
type_word "SCAR" "Invalid Attempts Remain: 1"
type_word "CARE" "Invalid try limit reached!"
wait_for "Press W for the words"
# How far the lost game got, under the offer of the words.
at "Press W for the words" 20 3
at "Found 1 of 2 board words, 1 bag word" 21 3
pane >"$WORK/lost_screen"

# The row under the line holding TEXT in the words view, paging down until both
# are in the window.
under() {
  local page next
  for page in 1 2 3 4 5 6 7 8; do
    next=$(pane | grep -A1 -F -- "$1" | sed -n 2p)
    if [ -n "$next" ] && [[ "$next" != *"▓▓▓"* ]]; then
      echo "$next"
      return 0
    fi
    press_each NPage
  done
  echo "(nothing under $1)"
}
# expect_under TEXT UNDER: the row under TEXT in the words view holds UNDER.
expect_under() {
  local next
  next=$(under "$1")
  [[ "$next" == *"$2"* ]] || fail "under '$1' stands '$next', not '$2'"
}
keys w
wait_for "Words of the puzzle with the keyword RACES"
shows "4 words missed, listed first in each group." || fail "the missed words are not counted"
expect_under "KEYWORD" "Missed (1)"
expect_under "Missed (1)" "missed  RACES"
# Each word's most used part of speech first: RACE mostly a noun, the others verbs.
expect_under "found   RACE" "noun  any competition"
expect_under "BAG WORDS" "Missed (3)"
expect_under "Missed (3)" "missed  SEE"
expect_under "missed  SEE" "verb  perceive by sight"
expect_under "missed  BEAR" "verb  have"
expect_under "missed  LEAD" "verb  take somebody somewhere"
expect_under "Found (1)" "found   ACE"
keys Escape
wait_for "Invalid try limit reached!"
wait_gone "[The Words of the Puzzle]"
wait_for "Found 1 of 2 board words, 1 bag word"
cmp <(pane) "$WORK/lost_screen" || fail "the lost puzzle's screen did not come back as it was"

# Any key but Y goes back to the menu.
press n "Game Select"
press Escape "Player Select Menu"
press Escape "[exit 0]"
echo ok
