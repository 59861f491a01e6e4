// How much room the screens give the names and pictures of the data files. Every
// number here is a row or column where a screen writes or draws; the checker warns
// when a name or picture would run past them.
#pragma once

#include <string>
#include <string_view>

#include "console/layouts/list_layout.h"
#include "console/layouts/play_layout.h"
#include "console/layouts/report_layout.h"
#include "data/records.h"

namespace tavrix::check {

// A best time shown in the lists.
inline constexpr int kBestTimeWidth = list_layout::kBestTimeWidth;

// The free-play list: "[ ] " name " (" difficulty word ") Best: " time from column 40,
// inside the box whose right edge is column 77.
inline constexpr int kListFirstColumn = list_layout::kFirstColumn;
inline constexpr int kListLastColumn = list_layout::kLastColumn;
inline int FreePlayRowLength(std::string_view name, std::string_view difficulty_word) {
  return 4 + static_cast<int>(name.size()) + 2 + static_cast<int>(difficulty_word.size()) + 2 + 6 +
         kBestTimeWidth;
}
// A collection's puzzle list: "[X] " name " (Lock)" " Best: " time from column 40.
inline int CollectionPuzzleRowLength(std::string_view name) {
  return 4 + static_cast<int>(name.size()) + 7 + 7 + kBestTimeWidth;
}
// The status panel's puzzle line: "Puzzle: " tag " " name across the panel.
inline constexpr int kPanelWidth = play_layout::kStatusLastColumn - play_layout::kStatusColumn + 1;
inline int PanelPuzzleLineLength(std::string_view tag, std::string_view name) {
  return 8 + static_cast<int>(tag.size()) + 1 + static_cast<int>(name.size());
}
// The completion screen's " Next Up: " name " ", inside its box.
inline constexpr int kNextUpRoom = play_layout::kNextBox.right - play_layout::kNextUp.col;
inline int NextUpLength(std::string_view name) { return 10 + static_cast<int>(name.size()) + 1; }
// The statistics report: a puzzle's table is titled name " Stats" in the label
// column of its tables, a collection's name stands in the collection table's.
inline constexpr int kReportLabelWidth = report_layout::kTableLabel;
inline constexpr int kReportCollectionLabelWidth = report_layout::kCollectionLabel;

// The collection list row: name " - " percent "% Complete " in 33 characters.
inline constexpr int kCollectionRowWidth = list_layout::kCollectionRowWidth;
inline int CollectionRowLength(std::string_view name) {
  return static_cast<int>(name.size()) + 3 + 3 + 11;
}
// A collection's list title: "(" name "): Select Puzzle" from column 43 to 76.
inline int CollectionTitleLength(std::string_view name) {
  return 1 + static_cast<int>(name.size()) + 16;
}
inline constexpr int kCollectionTitleRoom =
    list_layout::kLastColumn - list_layout::kCollectionTitleColumn + 1;
// The status panel's title "Collection: " name from column 48.
inline int PanelCollectionLength(std::string_view name) {
  return 12 + static_cast<int>(name.size());
}

// The statistics report has 37 lines, one a collection and eleven a puzzle; the
// text viewer shows a report of any length.
inline int ReportLines(int collections, int puzzles) { return 37 + collections + 11 * puzzles; }

// The difficulty word of the lists and the status panel.
using tavrix::DifficultyName;

}  // namespace tavrix::check
