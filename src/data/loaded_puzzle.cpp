// Loading one puzzle and gathering what the play and end screens show of it.
#include "data/loaded_puzzle.h"

#include <algorithm>
#include <array>

#include "console/text_number.h"
#include "data/daily_record.h"
#include "data/fields.h"
#include "data/line_reader.h"
#include "data/records.h"

namespace tavrix {

namespace {

// The name by which a puzzle's block is found: its free-play entry, or the name in
// its header.
std::string BlockName(const Catalogue& cat, const PuzzleRef& ref) {
  if (!ref.IsCollection()) return cat.free_play_list[ref.puzzle];
  return PuzzleName(cat.puzzle_headers[ref.puzzle]);
}

// The daily puzzle's titles: its day and weekday.
void SetDailyTitles(LoadedPuzzle& p) {
  static constexpr std::array<const char*, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu",
                                                           "Fri", "Sat", "Sun"};
  p.name = DailyPuzzleName(p.ref.day);
  p.title = "Daily Puzzle: " + IsoDateText(p.ref.day);
  p.tag = std::string("(") + kWeekdays[static_cast<std::size_t>(Weekday(p.ref.day))] + ")";
}

void SetTitles(const Catalogue& cat, const PuzzleText& text, LoadedPuzzle& p) {
  const PuzzleRef& ref = p.ref;
  p.header_name = PuzzleName(cat.puzzle_headers[ref.puzzle]);
  p.free_play_count = cat.free_play_list.Count();
  if (ref.IsDaily()) {
    SetDailyTitles(p);
  } else if (ref.IsPractice()) {
    // No record: the name only names it on the end screen.
    p.name = p.header_name;
    p.title = "Practice Puzzle: seed " + std::to_string(ref.seed);
    p.tag = "(#" + std::to_string(ref.seed) + ")";
  } else if (ref.IsCollection()) {
    p.name = RecordKey(text.collection[ref.position]);
    p.collection = PuzzleName(cat.collection_list[ref.collection]);
    p.title = "Collection: " + p.collection;
    p.tag = "(#" + std::to_string(ref.position) + "/" +
            std::to_string(FileNumber(cat.collection_sizes[ref.collection])) + ")";
  } else {
    p.name = cat.free_play_list[ref.puzzle];
    p.title = "Free Play!";
    p.tag = "(#" + std::to_string(ref.puzzle) + ")";
  }
}

void SetLimits(const Catalogue& cat, LoadedPuzzle& p) {
  const std::string& header = cat.puzzle_headers[p.ref.puzzle];
  p.difficulty = FieldNumber(header, PuzzleField::kDifficulty);
  p.time_limit = std::max(0LL, FieldNumber(header, PuzzleField::kTimeLimit));
  p.invalid_limit = std::max(0LL, FieldNumber(header, PuzzleField::kTries));
  p.bag_words_total = FieldNumber(cat.puzzle_counts[p.ref.puzzle], CountField::kBagWords);
}

void SetNext(const Catalogue& cat, const PuzzleText& text, LoadedPuzzle& p) {
  const PuzzleRef& ref = p.ref;
  if (ref.IsMade()) return;
  if (ref.IsCollection()) {
    if (ref.position >= text.collection.Count()) return;
    p.next_name = RecordKey(text.collection[ref.position + 1]);
    const int index = FindPuzzle(cat, p.next_name);
    p.next = index == 0 ? ref : PuzzleRef::InCollection(ref.collection, ref.position + 1, index);
  } else if (ref.puzzle < cat.free_play_list.Count()) {
    p.next_name = cat.free_play_list[ref.puzzle + 1];
    p.next = PuzzleRef::FreePlay(ref.puzzle + 1);
  }
}

}  // namespace

std::optional<PuzzleText> ReadPuzzleText(const Catalogue& cat, const DataDir& dir,
                                         const PuzzleRef& ref, std::string_view previous_theme) {
  PuzzleText text;
  text.theme = previous_theme;
  if (ref.IsCollection()) text.collection = LoadCollection(cat, dir, ref.collection);
  LineReader file(dir.Find(kCatalogueFile));
  if (!ReadPuzzleBlock(file, BlockName(cat, ref), text.lines, text.theme)) return std::nullopt;
  return text;
}

LoadedPuzzle MakeLoadedPuzzle(const Catalogue& cat, const PuzzleRef& ref, const PuzzleText& text) {
  LoadedPuzzle p;
  p.ref = ref;
  SetTitles(cat, text, p);
  SetLimits(cat, p);
  SetNext(cat, text, p);
  p.words = BuildWordTable(text.lines);
  p.theme = DecodeTheme(text.theme);
  return p;
}

std::optional<LoadedPuzzle> LoadPuzzle(Catalogue& cat, const DataDir& dir, const PuzzleRef& ref) {
  std::optional<PuzzleText> text = ReadPuzzleText(cat, dir, ref, cat.puzzle_theme);
  if (!text) return std::nullopt;
  cat.puzzle_theme = text->theme;
  return MakeLoadedPuzzle(cat, ref, *text);
}

std::optional<LoadedPuzzle> LoadDailyPuzzle(Catalogue& cat, const DailyBlock& daily) {
  const std::string file = "[PUZZLES]\r\n" + daily.block + "[/PUZZLES]\r\n";
  Catalogue own;
  {
    LineReader in = LineReader::FromText(file);
    LoadCatalogue(own, in);
  }
  const PuzzleRef ref =
      daily.IsPractice() ? PuzzleRef::Practice(daily.practice_seed) : PuzzleRef::Daily(daily.day);
  if (FindPuzzle(own, daily.name) != ref.puzzle) return std::nullopt;
  PuzzleText text;
  text.theme = cat.puzzle_theme;
  LineReader in = LineReader::FromText(file);
  if (!ReadPuzzleBlock(in, daily.name, text.lines, text.theme)) return std::nullopt;
  cat.puzzle_theme = text.theme;
  return MakeLoadedPuzzle(own, ref, text);
}

}  // namespace tavrix
