// One puzzle ready to play: what the catalogue and the puzzle's block say about
// it, gathered once when it is loaded and handed to the play screen and the end
// screens, which read nothing else about it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/theme.h"
#include "data/catalogue.h"
#include "data/data_dir.h"
#include "data/puzzle.h"
#include "data/puzzle_ref.h"
#include "data/selection.h"
#include "data/text_table.h"

namespace tavrix {

// The text a puzzle is made from: its word lines and theme (block line 3) and, for
// a collection's puzzle, the puzzle lines of its collection.
struct PuzzleText {
  TextList lines;
  std::string theme;
  TextList collection;
};

struct LoadedPuzzle {
  PuzzleRef ref;
  // The key of its record in the player's file and the name on the end screens:
  // its free-play entry, the name on its collection line, or the daily puzzle's
  // name ("Daily 2026-12-25").
  std::string name;
  // The status panel: row 2 ("Free Play!", "Collection: " and the collection's
  // name, or "Daily Puzzle: " and the day) and the puzzle row: the tag ("(#n)",
  // "(#k/size)" or the weekday, "(Fri)") and the name its header gives.
  std::string title;
  std::string tag;
  std::string header_name;
  long long difficulty = 0;
  std::string collection;   // the collection's name ("" in free play)
  int free_play_count = 0;  // how many free-play puzzles there are

  WordTable words;  // WordTable and Keyword, built from the word lines
  ThemeColours theme;
  // Limits of 0 mean none; a negative limit in the header plays as none.
  long long time_limit = 0;
  long long invalid_limit = 0;
  long long bag_words_total = 0;  // from the header's counts
  // The board words to find: the word table's, so that the puzzle can always be
  // completed whatever the header's counts say.
  long long BoardWordsTotal() const { return words.BoardWordCount(); }

  // What comes after it, when something does: the next free-play puzzle, or the
  // next place of the collection (whose puzzle, when no header has its name, is
  // this one again). Nothing comes after a daily puzzle.
  std::optional<PuzzleRef> next;
  std::string next_name;
};

// Reads ref's text from the catalogue file: the collection's lines (for a
// collection's puzzle) and the block of the puzzle's name, found as
// ReadPuzzleBlock finds it. theme starts as previous_theme, which a block without
// a third line keeps. Nothing when no block is found.
std::optional<PuzzleText> ReadPuzzleText(const Catalogue& cat, const DataDir& dir,
                                         const PuzzleRef& ref, std::string_view previous_theme);

// The loaded puzzle ref stands for, made from its text and the catalogue's header.
// A daily puzzle's cat is the one-puzzle catalogue its block makes.
LoadedPuzzle MakeLoadedPuzzle(const Catalogue& cat, const PuzzleRef& ref, const PuzzleText& text);

// Both: reads and makes the puzzle, and keeps its theme as the catalogue's
// puzzle_theme. Nothing (and the theme unchanged) when no block is found.
std::optional<LoadedPuzzle> LoadPuzzle(Catalogue& cat, const DataDir& dir, const PuzzleRef& ref);

// Today's puzzle (or a practice puzzle) from the block the game made, instead of the catalogue's
// file: the block is read as a catalogue holding only it would be (header, counts, word lines and
// theme), and its theme kept as cat's puzzle_theme. Nothing (and the theme unchanged) when the
// block holds no puzzle of daily's name.
std::optional<LoadedPuzzle> LoadDailyPuzzle(Catalogue& cat, const DailyBlock& daily);

}  // namespace tavrix
