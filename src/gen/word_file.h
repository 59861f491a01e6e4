// The word file the game ships, TXWORDS.DAT: the words a made puzzle may use, with
// their commonness, the denylist and the words kept off boards already applied, so
// that the game needs no word lists of its own. tavrix-gen writes it from SCOWL.
//
// Format: lines ending in CR LF. The first line names the file ("Tavrix word
// file..."). Then sections, each opened by a line "[BOARD=N]" or "[BAG=N]" with N a
// SCOWL size, holding one word a line (3 to 7 capital letters, each word once in the
// file). BOARD words are spelled alike in every variety of English and may stand on
// a board (N is 10, 20 or 35); BAG words are accepted in a word bag only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "gen/text_file.h"
#include "gen/word_lists.h"

namespace tavrix::gen {

// The word file's name in the game's data folder.
inline constexpr std::string_view kWordFileName = "TXWORDS.DAT";
// The shipped file is about 230 KiB; a larger one is no word file.
inline constexpr std::uint64_t kMaxWordFileBytes = kMiB;
// Fewer words than this make no puzzles worth playing.
inline constexpr std::size_t kMinWordFileWords = 1000;
// The first line begins so.
inline constexpr std::string_view kWordFileMark = "Tavrix word file";

// The word file of the words of lex up to the bag size (kBagWordLevel): none of
// deny; a board section for the words every variety spells alike up to the board
// size (kBoardWordLevel), unless in noboard; a bag section for the others.
std::string WordFileText(const Lexicon& lex, const WordSet& deny, const WordSet& noboard);

// Reads the word file at path into words (which should be empty): a BOARD word at
// size N as Add(word, N, N), a BAG word as Add(word, N, 0). False, with a plain
// reason in error, when the file is missing, unreadable, not a regular file, empty,
// larger than kMaxWordFileBytes, not a word file, or holds a line that is no section
// and no word (too long, control characters, other than capital letters), a word
// twice, or fewer than kMinWordFileWords words.
bool ReadWordFile(const std::filesystem::path& path, Lexicon& words, std::string& error);
// A reader's way to keep the words of a word file: given each word (its
// capitals), its size and its board size (0 for a BAG word); false when the word
// was given before (the file holds it twice).
using WordTaker = std::function<bool(std::string_view word, int level, int board_level)>;
// ReadWordFile's rules, giving each word to take instead of a Lexicon: for a
// reader that keeps only the words it needs.
bool ReadWordFileWith(const std::filesystem::path& path, const WordTaker& take, std::string& error);
// The same through a reader of path that is open already, from its start: a file
// read twice through one reader is one file, even when another is put in its place
// between the readings.
bool ReadWordFileWith(LineReader& file, const std::filesystem::path& path, const WordTaker& take,
                      std::string& error);
// The same rules on bytes in memory; name stands for the file in the reasons.
bool ParseWordFile(std::string_view bytes, std::string_view name, Lexicon& words,
                   std::string& error);
// A reason the word file at path was not read, for the player: the path written
// as shown_name (the name the player knows it by); a general reason for none.
std::string WordFileReason(std::string error, const std::filesystem::path& path,
                           std::string_view shown_name);

}  // namespace tavrix::gen
