// What catalogue to build: its sections (the free-play list and the collections),
// how many puzzles each has and how hard they get, their themes and names, and the
// hand edits (keywords to use or avoid, words to keep off the boards). A plan is
// read from the builder's input file or made from the command line options.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "gen/puzzle.h"

namespace tavrix::gen {

struct SectionPlan {
  bool free_play = true;
  std::string name;                   // collection name (empty for the free-play list)
  int line = 0;                       // where the section begins in the input file (0 when none)
  std::vector<int> lengths;           // keyword length of each puzzle, in playing order
  int first_difficulty = 5;           // aimed at for the first puzzle ...
  int last_difficulty = 90;           // ... and for the last, rising in between
  std::vector<std::string> themes;    // cycled over the puzzles
  std::vector<std::string> names;     // name pool, used in order
  std::vector<std::string> keywords;  // keywords this section must use
  std::vector<int> keyword_lines;
};

struct CataloguePlan {
  std::uint64_t seed = 1;
  std::vector<SectionPlan> sections;  // the free-play list first
  std::vector<std::string> avoid;     // never keywords
  std::vector<std::string> deny;      // added to the denylist
  std::vector<std::string> noboard;   // added to the words kept off boards
  LimitRule limits;
  int keyword_level = 20;  // keywords come from this SCOWL size or below
  int attempts = 24;       // layout tries per keyword
  int candidates = 8;      // keywords measured for each puzzle
  std::string graphics;    // art file to check backgrounds against ("" = not named)
};

// Reads a plan. Errors name the file and line: "catalogue.in:12: ...".
bool ParsePlan(std::istream& in, const std::string& file_name, CataloguePlan& plan,
               std::string& error);

// The plan's own lists on top of the built-in ones: its deny words to deny, its
// noboard and avoid words to noboard (an avoided keyword stays off boards too).
void AddPlanWords(const CataloguePlan& plan, WordSet& deny, WordSet& noboard);

// The themes used when a plan names none: colour pairs that read well in colour
// and on a monochrome screen, each with one of the shipped backgrounds.
const std::vector<std::string>& DefaultThemes();
// Names of the collections made by --collections.
const std::vector<std::string>& DefaultCollectionNames();

// The plan of --count N --collections C --collection-size M: N free-play puzzles
// rising from 4 to 7 letters, then C collections of M puzzles from 5 to 7 letters,
// named from pool.
CataloguePlan DefaultPlan(int free_count, int collections, int collection_size, std::uint64_t seed,
                          const std::vector<std::string>& pool);

// Keyword lengths rising from first to last over n puzzles, longer keywords taking
// a larger share.
std::vector<int> RisingLengths(int n, int first, int last);

}  // namespace tavrix::gen
