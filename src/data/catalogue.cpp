// Reading the puzzle catalogue, a collection's puzzle list and a puzzle's block.
#include "data/catalogue.h"

#include <string>
#include <string_view>

#include "data/fields.h"
#include "data/records.h"

namespace tavrix {

namespace {

enum class Section { kOutside, kFreePlay, kCollections, kPuzzles };

// What LoadCatalogue keeps between lines.
struct CatalogueReader {
  Catalogue& cat;
  const CatalogueProgress& progress;
  Section section = Section::kOutside;
  int collection_lines = 0;  // puzzle lines of the current collection so far
  long long shown_total = 0;

  void Mark(std::string_view text) {
    if (progress) progress(CatalogueStep::kSection, text);
  }

  void Outside(std::string_view line) {
    if (line == "[FREEPLAY]") {
      section = Section::kFreePlay;
      Mark("DAT");
    } else if (line == "[COLLECTIONS]") {
      section = Section::kCollections;
      Mark("COL");
    } else if (line == "[PUZZLES]") {
      section = Section::kPuzzles;
      Mark("PUZ");
    }
  }

  void FreePlay(std::string_view line) {
    if (line == "[/FREEPLAY]") {
      section = Section::kOutside;
    } else {
      cat.free_play_list.Append(std::string(line));
    }
  }

  void Collections(std::string_view line) {
    if (line == "[/COLLECTIONS]") {
      section = Section::kOutside;
    } else if (line.size() <= 2) {
      return;
    } else if (line.starts_with("{/")) {
      // A closer before any header belongs to no collection and is dropped.
      cat.collection_sizes.Set(cat.collection_sizes.Count(), std::to_string(collection_lines));
    } else if (line.starts_with("{")) {
      cat.collection_list.Append(std::string(line));
      cat.collection_sizes.Append("");
      collection_lines = 0;
    } else {
      ++collection_lines;
    }
  }

  void Puzzles(std::string_view line) {
    if (line == "[/PUZZLES]") {
      section = Section::kOutside;
    } else if (line.size() <= 1 || line.starts_with("{/")) {
      return;
    } else if (line.starts_with("#")) {
      shown_total = FileNumber(line.substr(1));
    } else if (line.starts_with("{")) {
      AddPuzzleHeader(line);
    }
  }

  // A header with fewer than six bars is kept whole (with "}") and has no counts.
  void AddPuzzleHeader(std::string_view line) {
    std::size_t bar = std::string::npos;
    std::size_t from = 0;
    for (int k = 0; k < 6; ++k) {
      bar = line.find('|', from);
      if (bar == std::string_view::npos) break;
      from = bar + 1;
    }
    cat.puzzle_headers.Append(std::string(line.substr(0, bar)) + "}");
    cat.puzzle_counts.Append(bar == std::string_view::npos ? std::string()
                                                           : std::string(line.substr(bar + 1)));
    if (!progress) return;
    progress(CatalogueStep::kPuzzles, "Load puzzles:" + std::to_string(cat.puzzle_headers.Count()) +
                                          "/" + std::to_string(shown_total));
  }

  // One line of the file, seen in place: only what is kept is copied.
  void Take(std::string_view line) {
    switch (section) {
      case Section::kOutside:
        Outside(line);
        break;
      case Section::kFreePlay:
        FreePlay(line);
        break;
      case Section::kCollections:
        Collections(line);
        break;
      case Section::kPuzzles:
        Puzzles(line);
        break;
    }
  }
};

}  // namespace

void LoadCatalogue(Catalogue& cat, LineReader& file, const CatalogueProgress& progress) {
  cat.free_play_list.Clear();
  cat.collection_list.Clear();
  cat.collection_sizes.Clear();
  cat.puzzle_headers.Clear();
  cat.puzzle_counts.Clear();
  CatalogueReader reader{cat, progress};
  do {
    reader.Take(file.ReadLineView());
  } while (!file.AtEnd());
}

void LoadCatalogue(Catalogue& cat, LineReader& file) { LoadCatalogue(cat, file, {}); }

void ReadCollectionPuzzles(LineReader& file, std::string_view header, TextList& out) {
  out.Clear();
  const std::string closer = "{/" + PuzzleName(header) + "}";
  bool found = false;
  do {
    std::string line = file.ReadLine();
    if (!found) {
      found = line == header;
    } else if (line == closer) {
      return;
    } else if (line.find('|') != std::string::npos) {
      out.Append(std::move(line));
    }
  } while (!file.AtEnd());
}

TextList LoadCollection(const Catalogue& cat, const DataDir& dir, int c) {
  TextList puzzles;
  if (c < 1 || c > cat.collection_list.Count()) return puzzles;
  LineReader file(dir.Find(kCatalogueFile));
  ReadCollectionPuzzles(file, cat.collection_list[c], puzzles);
  return puzzles;
}

int FindPuzzle(const Catalogue& cat, std::string_view name) {
  const int count = cat.puzzle_headers.Count();
  for (int j = 1; j <= count; ++j) {
    if (PuzzleName(cat.puzzle_headers[j]) == name) return j;
  }
  return 0;
}

bool ReadPuzzleBlock(LineReader& file, std::string_view name, TextList& lines, std::string& theme) {
  lines.Clear();
  // An empty name would match the first header of all and read to the end of the
  // file (its closer "{/}" never comes): it finds no puzzle instead.
  if (name.empty()) return false;
  const std::string opener = "{" + std::string(name);
  const std::string closer = "{/" + std::string(name) + "}";
  enum { kBeforeSection, kSearching, kInBlock } state = kBeforeSection;
  int index = 0;  // lines after the header, counted from 0
  do {
    std::string line = file.ReadLine();
    if (state == kBeforeSection) {
      if (line == "[PUZZLES]") state = kSearching;
    } else if (state == kSearching) {
      if (line.size() > opener.size() && line.starts_with(opener)) state = kInBlock;
    } else if (line == closer) {
      return true;
    } else {
      if (index == 2) {
        theme = std::move(line);
      } else if (index >= 3) {
        lines.Append(std::move(line));
      }
      ++index;
    }
  } while (!file.AtEnd());
  return state == kInBlock;
}

}  // namespace tavrix
