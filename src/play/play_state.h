// The state of one game on the play screen: the puzzle and its session (the
// rules), and what only the screen keeps: the letters on the wheel and in the
// strip, the clock's last second, the quit question and the lower right panel.
// It is built afresh for every puzzle (a retry included).
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "console/extension_line.h"
#include "console/theme.h"
#include "data/loaded_puzzle.h"
#include "play/play_layout.h"
#include "play/play_session.h"

namespace tavrix {

// What the lower right panel shows.
enum class Overlay { kKeyHelp, kWordBag };

// The word bag's lines and the page shown.
struct BagView {
  std::vector<std::string> lines;  // line 1 is lines[0]
  int page = 0;
  int page_count = 0;
};

// A line of feedback: what the last word or key came to, and its colour. An
// empty text is a blank line.
struct Feedback {
  std::string text;
  Colour colour = colour::kResting;
  bool operator==(const Feedback&) const = default;
};

struct PlayState {
  explicit PlayState(const LoadedPuzzle& p) : puzzle(p), session(p), theme(p.theme) {}

  const LoadedPuzzle& puzzle;
  PlaySession session;
  ThemeColours theme;
  std::string tile_letters;  // TileLetters: the wheel, letter 1 selected
  std::string entry_text;    // EntryText: the word typed so far
  int last_second = 0;       // the last seen second of the minute
  bool quit_pending = false;
  Overlay overlay = Overlay::kKeyHelp;
  BagView bag;
  std::size_t clock_text_length = 0;  // how much of row 6 the clock wrote last
  Feedback feedback;                  // what the feedback line shows
  ExtensionLine feedback_line;        // where it shows, and what is under it

  int KeywordLength() const { return static_cast<int>(session.Keyword().size()); }
  int EntryLength() const { return static_cast<int>(entry_text.size()); }
  // The board cells' and typed letters' colours, and the frame's.
  Colour BoardColour() const { return theme.Board(); }
  Colour FrameColour() const { return theme.Frame(); }
};

}  // namespace tavrix
