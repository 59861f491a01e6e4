// Fuzz target: finding and reading one puzzle block (the first input line is the
// puzzle's name) and one collection's puzzle list (the same line as its header).
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/catalogue.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrix;
  const auto in = fuzz::Split(data, size);
  TextList lines;
  std::string theme;
  auto file = LineReader::FromText(in.file);
  const bool found = ReadPuzzleBlock(file, in.name, lines, theme);
  if (!found && lines.Count() != 0) __builtin_trap();  // nothing found, nothing kept
  auto again = LineReader::FromText(in.file);
  ReadCollectionPuzzles(again, in.name, lines);
  for (int k = 1; k <= lines.Count(); ++k) {
    if (lines[k].find('|') == std::string::npos) __builtin_trap();
  }
  return 0;
}
