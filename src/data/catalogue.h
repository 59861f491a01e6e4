// The puzzle catalogue TXPUZ.DAT: the free-play list, the collections and one
// header per puzzle, read once at start-up; a collection's puzzle list and a
// puzzle's block are read again from the file whenever they are needed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/data_dir.h"
#include "data/line_reader.h"
#include "data/text_table.h"

namespace tavrix {

inline constexpr std::string_view kCatalogueFile = "TXPUZ.DAT";

// The catalogue tables. Every list is 1-based and its count is its length (the
// free-play, collection, puzzle and collection-puzzle counts). Tables grow instead
// of overflowing, so a file with more entries than the game was made for still
// loads whole; the menus decide how many they show.
struct Catalogue {
  TextList free_play_list;   // FreePlayList: the lines of [FREEPLAY], blank ones included
  TextList collection_list;  // CollectionList: each collection's header line, unchanged
  // CollectionSizes: puzzle lines of each collection as decimal text; "" when the
  // collection's closer is missing (reads as 0).
  TextList collection_sizes;
  TextList puzzle_headers;  // PuzzleHeaders: header up to the sixth bar, with "}" appended
  TextList puzzle_counts;   // PuzzleCounts: the rest of the header after the sixth bar

  // PuzzleTheme: block line 3 of the puzzle loaded last. A block without a third
  // line keeps the theme the puzzle before it had (LoadPuzzle).
  std::string puzzle_theme;
};

// What a progress text tells: a section opened ("DAT", "COL" or "PUZ"), or the
// puzzles loaded so far ("Load puzzles:" n "/" total, after each puzzle header).
enum class CatalogueStep { kSection, kPuzzles };
// Told each progress text while the catalogue loads (where it shows is the
// screen's business).
using CatalogueProgress = std::function<void(CatalogueStep step, std::string_view text)>;

// Reads the whole catalogue from file (at its start) into the catalogue tables,
// which are emptied first, telling progress (when given) how far it is. An empty
// file gives an empty catalogue. The caller closes the file (the reader).
void LoadCatalogue(Catalogue& cat, LineReader& file, const CatalogueProgress& progress);
void LoadCatalogue(Catalogue& cat, LineReader& file);

// CollectionPuzzles: the puzzle lines of collection c (1-based index into
// collection_list). A c out of range, a missing header or a missing file gives
// none.
TextList LoadCollection(const Catalogue& cat, const DataDir& dir, int c);
// The same, reading from file: the lines with a "|" between the first line equal
// to header and the collection's closer (or the end of the file).
void ReadCollectionPuzzles(LineReader& file, std::string_view header, TextList& out);

// Index in puzzle_headers of the first puzzle with exactly this name; 0 for none.
int FindPuzzle(const Catalogue& cat, std::string_view name);

// The same, reading from file: after the line "[PUZZLES]", the first line longer
// than "{" name that begins with "{" name opens the block (so a name that is the
// beginning of an earlier puzzle's name finds that earlier puzzle's block);
// it ends at "{/" name "}" or the end of the file. An empty name finds nothing.
bool ReadPuzzleBlock(LineReader& file, std::string_view name, TextList& lines, std::string& theme);

}  // namespace tavrix
