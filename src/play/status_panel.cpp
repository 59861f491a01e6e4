// The status panel and its clock.
#include "play/status_panel.h"

#include <algorithm>
#include <string>

#include "console/draw.h"
#include "console/text_number.h"
#include "data/date_text.h"
#include "data/fields.h"
#include "data/records.h"

namespace tavrix {

namespace {
namespace pl = play_layout;
constexpr int kLabelColour = colour::kLabel.fg;
constexpr int kValueColour = colour::kResting.fg;

// A number in its screen form at the cursor, cut at column 79 as names are.
void WriteNumberUpTo79(Console& con, long long n) {
  const auto digits =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const std::string text = (n < 0 ? "-" : " ") + std::to_string(digits) + " ";
  WriteClipped(con, con.CursorRow(), con.CursorCol(), text, pl::kLastColumn);
}

// A label in light blue, then the rest of the line in light grey.
void Label(Console& con, int row, int col, std::string_view label) {
  con.MoveTo(row, col);
  con.SetForeground(kLabelColour);
  con.Write(label);
  con.SetForeground(kValueColour);
}

// Rows 2 to 5: free play or the collection, the puzzle and its difficulty.
void DrawTitles(Console& con, const LoadedPuzzle& puzzle, int col) {
  con.SetColour(colour::kKeyName);
  WriteClipped(con, pl::kTitleRow, col, puzzle.title, pl::kLastColumn);
  con.SetColour(colour::kResting);

  Label(con, pl::kPuzzleRow, col, "Puzzle");
  const std::string rest = ": " + puzzle.tag + " " + puzzle.header_name;
  WriteClipped(con, pl::kPuzzleRow, col + pl::kPuzzleText, rest, pl::kLastColumn);

  Label(con, pl::kDifficultyRow, col, "Difficulty");
  con.Write(":");
  con.WriteNumber(puzzle.difficulty);
  con.Write("- ");
  con.WriteLine(DifficultyName(puzzle.difficulty));
}

// Rows 6 and 7: the clock and the invalid attempts, as a limit shows them.
void DrawLimits(Console& con, PlayState& state, int col) {
  const PlaySession& game = state.session;
  if (game.TimeLimit() == 0) {
    Label(con, pl::kClockRow, col, "Time Elapsed");
    con.Write(": 0:00");
    state.clock_text_length = 4;
  } else {
    Label(con, pl::kClockRow, col, "Time Remain");
    con.Write(":");
  }
  if (game.InvalidLimit() == 0) {
    Label(con, pl::kInvalidRow, col, "Invalid Attempts");
    con.Write(": 0");
  } else {
    Label(con, pl::kInvalidRow, col, "Invalid Attempts Remain");
    con.Write(":");
    WriteNumberUpTo79(con, game.InvalidLimit());
  }
}

// Rows 8 and 9: the board and bag words; a puzzle with bag words also names the
// key that opens the bag.
void DrawWordCounts(Console& con, const PlaySession& game, int col) {
  Label(con, pl::kBoardWordsRow, col, "Board Words");
  con.Write(": 0");
  con.Write(" of");
  con.WriteNumber(game.BoardWordsTotal());
  if (game.HasBagWords()) {
    Label(con, pl::kBagWordsRow, col, "Bag Words");
    con.Write(": 0 of ");
    con.WriteNumber(game.BagWordsTotal());
    con.WriteLine();
    con.SetColour(colour::kBright);
    con.MoveTo(pl::kHeaderBottom, pl::kPanelLeft);
    con.Write("F2-");
    con.SetColour(colour::kResting);
    con.Write(" Word Bag");
  } else {
    con.SetColour(colour::kResting);
    con.MoveTo(pl::kBagWordsRow, col);
    con.Write("No Bag Words");
  }
}

void UpdateClock(Console& con, PlayState& state, int col) {
  const PlaySession& game = state.session;
  std::string text;
  if (game.TimeLimit() == 0) {
    con.MoveTo(pl::kClockRow, col + pl::kElapsedValue);
    text = MinSecText(game.ElapsedSeconds());
  } else {
    con.MoveTo(pl::kClockRow, col + pl::kRemainValue);
    text = MinSecText(game.TimeLimit() - game.ElapsedSeconds());
  }
  // A shorter text than the last ("9:59" after "10:00") clears what it leaves.
  const std::size_t shown = text.size();
  if (shown < state.clock_text_length) text.append(state.clock_text_length - shown, ' ');
  state.clock_text_length = shown;
  con.Write(text);
  if (game.TimeLimit() > 0) con.WriteLine();
}

}  // namespace

void SetUpStatusPanel(Console& con, PlayState& state, int col) {
  con.SetColour(colour::kResting);
  state.clock_text_length = 0;
  DrawTitles(con, state.puzzle, col);
  DrawLimits(con, state, col);
  DrawWordCounts(con, state.session, col);
}

void UpdateStatusPanel(Console& con, PlayState& state, PanelLine line, int col) {
  con.SetColour(colour::kResting);
  const PlaySession& game = state.session;
  switch (line) {
    case PanelLine::kClock:
      UpdateClock(con, state, col);
      break;
    case PanelLine::kInvalidAttempts:
      if (game.InvalidLimit() == 0) {
        con.MoveTo(pl::kInvalidRow, col + pl::kInvalidValue);
        con.WriteNumber(game.InvalidAttempts());
      } else {
        con.MoveTo(pl::kInvalidRow, col + pl::kRemainingTries);
        WriteNumberUpTo79(con, game.InvalidLimit() - game.InvalidAttempts());
        con.WriteLine();
      }
      break;
    case PanelLine::kBoardWords:
      con.MoveTo(pl::kBoardWordsRow, col + pl::kBoardWordsValue);
      con.WriteNumber(game.BoardWordsFound());
      con.Write("of");
      con.WriteNumber(game.BoardWordsTotal());
      break;
    case PanelLine::kBagWords:
      if (game.HasBagWords()) {
        con.MoveTo(pl::kBagWordsRow, col + pl::kBagWordsValue);
        con.WriteNumber(game.BagWordsFound());
        con.Write("of");
        con.WriteNumberLine(game.BagWordsTotal());
      }
      break;
  }
}

Feedback WordFeedback(const Judgement& judged, std::string_view entry) {
  const std::string word(entry);
  namespace pc = play_colour;
  switch (judged.outcome) {
    case WordOutcome::kKeyword:
      return {word + " is the keyword!", pc::kFeedbackFound};
    case WordOutcome::kBoardWord:
      return {word + " is on the board", pc::kFeedbackFound};
    case WordOutcome::kBagWord:
      if (judged.hint_earned) return {word + " in the bag: hint earned", pc::kFeedbackFound};
      return {word + " goes in the word bag", pc::kFeedbackFound};
    case WordOutcome::kAlreadyFound:
      return {word + " is found already", pc::kFeedbackRefused};
    case WordOutcome::kInvalid:
      return {word + " is not in this puzzle", pc::kFeedbackRefused};
    case WordOutcome::kTooShort:
      break;
  }
  return {"A word needs three letters", pc::kFeedbackRefused};
}

Feedback HintFeedback(const HintResult& hint) {
  switch (hint.outcome) {
    case HintOutcome::kGiven:
      if (hint.free) return {"Free hint shown: no try used", play_colour::kFeedbackNote};
      return {"Hint shown: one try used", play_colour::kFeedbackNote};
    case HintOutcome::kLastTry:
      return {"No hint with one try left", play_colour::kFeedbackRefused};
    case HintOutcome::kNothingLeft:
      break;
  }
  return {"Every letter is shown already", play_colour::kFeedbackRefused};
}

Feedback NoBagWordsFeedback() {
  return {"This puzzle has no bag words", play_colour::kFeedbackRefused};
}

void ShowFeedback(Console& con, PlayState& state, const Feedback& f) {
  Feedback& shown = state.feedback;
  if (f == shown || (f.text.empty() && shown.text.empty())) return;
  state.feedback_line.Show(con, f.text, f.colour);
  con.SetColour(colour::kResting);
  shown = f;
}

}  // namespace tavrix
