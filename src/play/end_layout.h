// Where the end screens' texts, pictures and boxes stand.
#pragma once

namespace tavrix::end_layout {

struct Place {
  int row, col;
};
struct Box {
  int left, top, right, bottom;
};

// The completion screen: the picture centred on column 40 in its box, the summary
// (one figure a row) and the "RECORD" marks beside it.
inline constexpr int kPictureRow = 3;
inline constexpr int kPictureBoxTop = 2, kPictureBoxBottom = 11;
inline constexpr int kPictureBoxBefore = 2, kPictureBoxAfter = 36;  // from the picture's column
inline constexpr int kSummaryColumn = 11;
inline constexpr int kTimeRow = 15, kSpeedRow = 16, kInvalidRow = 17, kBagRow = 18;
inline constexpr int kKeywordRow = 19;
inline constexpr int kMarkColumn = 3;
inline constexpr Place kFreePlayTitle{13, 11};
// The line that offers the puzzle's words, under the summary, left of every
// ending's box: on the first of these rows the screen left blank there (a tall
// picture may take the first ones), else nowhere.
inline constexpr int kCompletionWordsColumn = 11;
inline constexpr int kCompletionWordsRows[] = {22, 23, 24, 21, 20};

// The free-play offer: the next puzzle and its three keys in a box, or the last
// puzzle's notice in another.
inline constexpr int kOfferColumn = 50;
inline constexpr int kNextUpRow = 19;
inline constexpr int kNextKeyRow = 21, kMenuKeyRow = 22, kRetryKeyRow = 23;
inline constexpr Box kOfferBox{48, 17, 78, 25};
// The daily puzzle's ending: two more keys in the offer's box, and the result line
// to pass on, on the free row between the title and the summary.
inline constexpr int kShareKeyRow = 23, kCalendarKeyRow = 24;
inline constexpr Place kShareLine{14, 2};
// A practice puzzle's ending: its seed in the box's first row, three keys under it,
// and why another cannot be made under the box's keys.
inline constexpr int kAnotherKeyRow = 21, kPracticeMenuKeyRow = 22, kPracticeRetryRow = 23;
inline constexpr Place kPracticeReason{24, 50};
inline constexpr int kFinalRow = 18, kFinalKeyRow = 19;
inline constexpr Box kFinalBox{47, 16, 78, 21};

// The collection's next puzzle, its keys and box; the unlocked star; the way out
// after the last puzzle.
inline constexpr int kCollectionColumn = 35;
inline constexpr int kNextPuzzleRow = 22, kPlayKeyRow = 23, kEscapeKeyRow = 24;
inline constexpr Box kCollectionBox{34, 21, 75, 25};
inline constexpr Place kUnlockedStar{12, 60};
inline constexpr Place kPressAKey{22, 60};

// The congratulations for a completed collection.
inline constexpr Place kCollectionWon{2, 19};
inline constexpr Place kTickTop{2, 70}, kTickBottom{9, 70};
inline constexpr Place kCongratulationsStar{5, 1};
inline constexpr int kCongratulationsColumn = 10;
inline constexpr int kCongratulationsRow = 16, kCompletedRow = 18;
inline constexpr Place kContinue{23, 50};
// The offer of the words, under "Press any key to continue.." (or above it).
inline constexpr int kCongratulationsWordsColumn = 50;
inline constexpr int kCongratulationsWordsRows[] = {24, 22, 21, 20};

// The two failure screens: the picture's row, the message, the retry question and
// its keys, and the box around them; all texts from one column, the offer of the
// puzzle's words on the first row under the box that the screen left blank there
// (down to the last row the words offers use).
struct FailLayout {
  int picture_row;
  int message_row;
  int question_row;
  int retry_row;
  int other_key_row;
  Box box;
};
inline constexpr int kFailColumn = 3;
inline constexpr int kLastWordsRow = 24;
inline constexpr FailLayout kTimeFail{2, 10, 12, 14, 15, {2, 9, 32, 16}};
inline constexpr FailLayout kTriesFail{2, 13, 15, 16, 17, {2, 12, 32, 19}};
inline constexpr int kTimePictureColumn = 2;
inline constexpr Place kTeddy{13, 60};

}  // namespace tavrix::end_layout
