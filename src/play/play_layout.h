// Where the play screen's parts stand, its own colours and a hinted letter's colour.
// Plain numbers, one table for the screen, so that a part is moved in one place.
#pragma once

#include "console/console.h"
#include "console/theme.h"

namespace tavrix {

namespace play_layout {

// Texts of the play screen and its end screens stop at this column, so that
// nothing runs into the frame or onto the next row.
inline constexpr int kLastColumn = 79;

// The frame: the column of the divider between the wheel and the lower right panel.
inline constexpr int kFrameDivider = 50;

// The status panel (its column is the program's status column): one row per line.
inline constexpr int kTitleRow = 2;
inline constexpr int kPuzzleRow = 4;
inline constexpr int kDifficultyRow = 5;
inline constexpr int kClockRow = 6;
inline constexpr int kInvalidRow = 7;
inline constexpr int kBoardWordsRow = 8;
inline constexpr int kBagWordsRow = 9;
// Where each value is rewritten, counted from the panel's column: just after its
// label's ": " (or ":" where the number brings its own sign place).
inline constexpr int kPuzzleText = 6;        // after "Puzzle"
inline constexpr int kElapsedValue = 14;     // "Time Elapsed: "
inline constexpr int kRemainValue = 13;      // "Time Remain: "
inline constexpr int kInvalidValue = 17;     // "Invalid Attempts:"
inline constexpr int kRemainingTries = 24;   // "Invalid Attempts Remain:"
inline constexpr int kBoardWordsValue = 12;  // "Board Words:"
inline constexpr int kBagWordsValue = 11;    // "Bag Words:"
// Under the counts, the line that says what the last word or hint came to: at most
// this many columns from the panel's column, so that it ends before column 79.
inline constexpr int kFeedbackRow = 10;
inline constexpr int kFeedbackWidth = 31;

// The lower right panel: a two-row header and a body, columns 64 to 79.
inline constexpr int kPanelLeft = 64;
inline constexpr int kPanelRight = 79;
inline constexpr int kHeaderTop = 12;
inline constexpr int kHeaderBottom = 13;
inline constexpr int kBodyTop = 15;
inline constexpr int kBodyBottom = 24;
inline constexpr int kBagPageLines = 8;
// The key help's rows, and the two rows every view shares.
inline constexpr int kBackspaceRow = 17;
inline constexpr int kSubmitRow = 18;
inline constexpr int kShuffleRow = 19;
inline constexpr int kHintRow = 20;
inline constexpr int kRotateRow = 21;
inline constexpr int kSelectRow = 22;
inline constexpr int kSoundRow = 23;  // the sound switch; the bag's page hint
inline constexpr int kQuitRow = 24;   // the quit question; the bag's page number

// The letter wheel: a disc in rows 15 to 20, columns 50 to 58.
inline constexpr int kWheelTop = 15;
inline constexpr int kWheelLeft = 50;

// The typed-word strip: rows 22 to 24, centred on column 54.
inline constexpr int kStripTop = 22;
inline constexpr int kStripRow = 23;
inline constexpr int kStripBottom = 24;
inline constexpr int kStripCentre = 54;

// A refusal to play, under the banner.
inline constexpr int kMessageRow = 12;
inline constexpr int kMessageColumn = 3;

}  // namespace play_layout

namespace play_colour {
inline constexpr Colour kQuitQuestion = colour::kQuestion;
inline constexpr int kRecord = colour::kWarning.fg;            // "RECORD", the unlocked puzzle
inline constexpr int kBlinkingStar = colour::kCelebration.fg;  // the star of an unlocked puzzle
// The feedback line: a word found now, something refused or not counted, a hint given.
inline constexpr Colour kFeedbackFound = colour::kWarning;
inline constexpr Colour kFeedbackRefused = colour::kKeyName;
inline constexpr Colour kFeedbackNote = colour::kResting;
}  // namespace play_colour

// A letter shown by a hint: on the board's background, in a foreground that
// stands out from the board's letters (yellow on a dark background, blue on a
// light one, another colour where the board's letters already have that one). A
// monochrome display shows brightness only: there it is the board's foreground
// with the other brightness (bold where the letters are not, and the reverse).
inline Colour HintColour(const ThemeColours& t, bool mono) {
  const Colour board = t.Board();
  if (mono) return {board.fg ^ 8, board.bg};
  const int bg = board.bg & 7;
  const bool light = IsLightBackground(bg);
  int fg = light ? 1 : 14;
  if ((board.fg & 15) == fg) fg = light ? 4 : 11;
  return {fg, board.bg};
}

}  // namespace tavrix
