// Today's puzzle: one puzzle a day, made from the date alone with the builder's own
// deterministic random numbers, so that every player with the same word file gets
// the same puzzle on the same day. Keywords grow through the week, from four
// letters on Monday to seven at the weekend, and so does the difficulty: each day
// of the week has a band of its own above the day before. No keyword, nor an
// anagram of one, comes back within a year; a daily puzzle has no time or try limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/calendar.h"
#include "gen/puzzle.h"
#include "gen/word_lists.h"

namespace tavrix::gen {

// The calendar's dates and their arithmetic, as the game's records use them.
using tavrix::CalendarDate;
using tavrix::DaysSinceEpoch;
using tavrix::IsoDateText;
using tavrix::IsRealDate;
using tavrix::ParseIsoDate;
using tavrix::Weekday;

// How a day of the week is made: keyword letters, board words wanted, the band its
// difficulty lies in, and the largest SCOWL size of its board words.
struct DailyShape {
  int keyword_length = 0;
  int target_words = 0;
  int min_difficulty = 1;
  int max_difficulty = 99;
  int board_level = kBoardWordLevel;
};
DailyShape ShapeOfDay(int weekday);  // 0 Monday

struct DailyPuzzle {
  // "Daily 2026-12-25": short enough for the status panel and the report, no "|",
  // and the key of the player's puzzle record for that day.
  std::string name;
  // The puzzle block as in TXPUZ.DAT, header to closer, CR LF after every line.
  std::string block;
  // Why no puzzle was made, "" when it was.
  std::string error;
  bool Made() const { return error.empty(); }
};

// The puzzle of date from words (a word file's words: board words by their board
// level, bag words by their level; keywords are board words of SCOWL size 20 or
// less). Ends in bounded time, with a puzzle or a plain reason.
DailyPuzzle MakeDailyPuzzle(const Lexicon& words, const CalendarDate& date);

// A puzzle of keyword_length letters drawn from seed alone, shaped as the first day
// of the week with keywords of that length; nothing when words hold none that
// makes a puzzle. For puzzles beside the daily one (the same words, another draw).
std::optional<Puzzle> PuzzleFromSeed(const Lexicon& words, std::uint64_t seed, int keyword_length);

// The same from the word file at path (read with ReadWordFile, and let go once the
// puzzle is made): the reasons name the file as shown_name (the player's name for
// it, without the folder), whether the file is missing, unreadable, no word file,
// or holds too few words to make the day's puzzle.
// The file is read twice through one open file, so that a file put in its place
// meanwhile is not mixed in, and read again when it was written over in place;
// between, when given, runs between the two readings (a test's way to change the
// file there).
DailyPuzzle MakeDailyPuzzleFromFile(const std::filesystem::path& path, std::string_view shown_name,
                                    const CalendarDate& date,
                                    const std::function<void()>& between = {});

}  // namespace tavrix::gen
