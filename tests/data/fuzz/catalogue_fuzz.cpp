// Fuzz target: the catalogue loader with its progress texts, then every
// collection's puzzle list and the first puzzles' blocks read from the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "data/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Catalogue cat;
  Console con;
  con.MoveTo(17, 1);
  auto file = LineReader::FromText(bytes);
  LoadCatalogue(cat, file, [&con](int col, std::string_view text) {
    con.MoveTo(17, col);
    con.Write(text);
  });
  for (int c = 1; c <= cat.collection_list.Count() && c <= 8; ++c) {
    auto again = LineReader::FromText(bytes);
    ReadCollectionPuzzles(again, cat.collection_list[c], cat.collection_puzzles);
  }
  for (int p = 0; p <= cat.puzzle_headers.Count() && p <= 8; ++p) {
    for (int collection : {0, 1}) {
      auto again = LineReader::FromText(bytes);
      ReadPuzzleBlock(again, SelectedPuzzleName(cat, collection, p), cat.puzzle_lines,
                      cat.puzzle_theme);
    }
  }
  return 0;
}
