// Fuzz target: the catalogue loader with its progress texts, then every
// collection's puzzle list and the first puzzles' blocks read from the same bytes,
// each made into a puzzle ready to play.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "data/catalogue.h"
#include "data/loaded_puzzle.h"
#include "data/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Catalogue cat;
  Console con;
  con.MoveTo(17, 1);
  auto file = LineReader::FromText(bytes);
  LoadCatalogue(cat, file, [&con](CatalogueStep step, std::string_view text) {
    con.MoveTo(17, step == CatalogueStep::kSection ? 41 : 31);
    con.Write(text);
  });
  TextList first_collection;
  for (int c = 1; c <= cat.collection_list.Count() && c <= 8; ++c) {
    auto again = LineReader::FromText(bytes);
    TextList puzzles;
    ReadCollectionPuzzles(again, cat.collection_list[c], puzzles);
    if (c == 1) first_collection = puzzles;
  }
  for (int p = 0; p <= cat.puzzle_headers.Count() && p <= 8; ++p) {
    for (const PuzzleRef& ref : {PuzzleRef::FreePlay(p), PuzzleRef::InCollection(1, p, p)}) {
      auto again = LineReader::FromText(bytes);
      PuzzleText text;
      const std::string name =
          ref.IsCollection() ? PuzzleName(cat.puzzle_headers[p]) : cat.free_play_list[p];
      if (ReadPuzzleBlock(again, name, text.lines, text.theme)) {
        text.collection = first_collection;
        MakeLoadedPuzzle(cat, ref, text);
      }
    }
  }
  return 0;
}
