// Practice puzzles: made on the spot by the daily puzzle's builder from a seed
// instead of a date, as many as a player wants. The seed names the puzzle, so the
// same seed gives the same puzzle again; keywords have four to seven letters in
// the daily week's proportions, and a practice puzzle has no time or try limit.
// It keeps no record of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gen/daily.h"

namespace tavrix::gen {

inline constexpr long long kFirstPracticeSeed = 1;
inline constexpr long long kLastPracticeSeed = 999999;
// "Practice": the name in the puzzle's block (it is the only puzzle there).
inline constexpr std::string_view kPracticeName = "Practice";

// The seed a text gives: digits only, from kFirstPracticeSeed to kLastPracticeSeed.
// Otherwise nothing, and why in *why (which never quotes the text).
std::optional<long long> ParsePracticeSeed(std::string_view text, std::string* why);

// The keyword length of seed's puzzle: the length of weekday seed mod 7's.
int PracticeKeywordLength(long long seed);

// The practice puzzle of seed from the word file at path (named shown_name in the
// reasons, as MakeDailyPuzzleFromFile names it). Its name is kPracticeName. A seed
// out of range makes nothing and says so.
DailyPuzzle MakePracticePuzzleFromFile(const std::filesystem::path& path,
                                       std::string_view shown_name, long long seed);

}  // namespace tavrix::gen
