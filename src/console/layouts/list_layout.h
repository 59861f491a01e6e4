// Where the game select menu's lists stand on the screen. Plain numbers only, so
// that the catalogue checker can measure names against the same room the lists
// give them.
#pragma once

namespace tavrix {

namespace list_layout {

// The box the game select menu draws; the lists write into it and into its edges.
inline constexpr int kBoxLeft = 38;
inline constexpr int kBoxTop = 11;
inline constexpr int kBoxRight = 77;
inline constexpr int kBoxBottom = 24;
// The columns inside the box: nothing a list writes passes kLastColumn.
inline constexpr int kInnerLeft = kBoxLeft + 1;
inline constexpr int kLastColumn = kBoxRight - 1;

// Row r (1 to kRowsPerPage) of a page stands on screen row kRowBase + r, its text
// from kFirstColumn on ("[" there, the marker one column to the right).
inline constexpr int kRowsPerPage = 9;
inline constexpr int kRowBase = 12;
inline constexpr int kFirstColumn = 40;
inline constexpr int kMarkerColumn = 41;
// The rows a page drawing clears, the page indicator's place and the bottom hint's.
inline constexpr int kFirstClearedRow = 12;
inline constexpr int kLastClearedRow = 23;
inline constexpr int kIndicatorRow = 23;
inline constexpr int kIndicatorColumn = 50;
inline constexpr int kHintColumn = 41;

// The titles in the box's top edge.
inline constexpr int kTitleColumn = 40;             // free play
inline constexpr int kCollectionsTitleColumn = 47;  // the collection list
inline constexpr int kCollectionTitleColumn = 43;   // "(" name "): Select Puzzle"

// A best time at the end of a puzzle's row: minutes, a colon and two digits, up to
// 59:59.
inline constexpr int kBestTimeWidth = 5;

// A collection list row: name " - " percent "% Complete ", padded with blanks to
// this many characters.
inline constexpr int kCollectionRowWidth = 33;

}  // namespace list_layout

}  // namespace tavrix
