// The key help and the word bag.
#include "play/side_panel.h"

#include <algorithm>

#include "console/draw.h"
#include "data/fields.h"

namespace tavrix {

namespace {

using play_layout::kBodyBottom;
using play_layout::kBodyTop;
using play_layout::kHeaderBottom;
using play_layout::kHeaderTop;
using play_layout::kPanelLeft;
using play_layout::kPanelRight;
namespace pl = play_layout;
constexpr int kLinesPerPage = pl::kBagPageLines;

// A key in white and its text in light grey.
void KeyLine(Console& con, int row, std::string_view key, std::string_view text) {
  con.MoveTo(row, kPanelLeft);
  con.SetForeground(colour::kBright.fg);
  con.Write(key);
  con.SetForeground(colour::kResting.fg);
  con.Write(text);
}

// The panel's header and body cleared in its own colours, light grey on black,
// whatever colour the last typed letter left current.
void ClearPanel(Console& con) {
  con.SetColour(colour::kResting);
  ClearRegion(con, kPanelLeft, kHeaderTop, kPanelRight, kHeaderBottom);
  ClearRegion(con, kPanelLeft, kBodyTop, kPanelRight, kBodyBottom);
}

void DrawBagPage(Console& con, const BagView& bag) {
  con.SetColour(colour::kResting);
  ClearRegion(con, kPanelLeft, kBodyTop, kPanelRight, kBodyBottom);
  const int first = kLinesPerPage * (bag.page - 1);
  const int last = std::min(kLinesPerPage * bag.page, static_cast<int>(bag.lines.size()));
  for (int i = first; i < last; ++i) {
    con.MoveTo(kBodyTop + (i - first), kPanelLeft);
    con.Write(bag.lines[static_cast<std::size_t>(i)]);
  }
}

void DrawBagFooter(Console& con, const BagView& bag) {
  con.MoveTo(pl::kSoundRow, kPanelLeft);
  con.Write("PGUP/DN - Page");
  con.MoveTo(pl::kQuitRow, kPanelLeft);
  con.WriteNumber(bag.page);
  con.Write("of");
  con.WriteNumber(bag.page_count);
}

}  // namespace

std::vector<std::string> PackBagLines(const WordTable& words) {
  std::vector<std::string> lines(1);
  for (const WordEntry& w : words.words) {
    if (!w.found || w.kind != WordKind::kBag) continue;
    if (lines.back().size() + w.text.size() > 15) {
      lines.push_back(w.text + " ");
    } else {
      lines.back() += w.text + " ";
    }
  }
  return lines;
}

void ShowKeyHelp(Console& con, PlayState& state, std::string_view name, bool sound_on) {
  ClearPanel(con);
  state.bag = {};
  con.SetColour(colour::kKeyName);
  con.MoveTo(kHeaderTop, kPanelLeft);
  con.Write("Key Help");
  con.SetColour(colour::kBright);
  if (state.session.HasBagWords()) KeyLine(con, kHeaderBottom, "F2-", " Word Bag");
  // White when the line above was not written, light grey after it.
  WriteClipped(con, kBodyTop, kPanelLeft, name, kPanelRight);
  KeyLine(con, pl::kBackspaceRow, "<--", " Backspace");
  KeyLine(con, pl::kSubmitRow, "<\xd9", " Submit Word");
  KeyLine(con, pl::kShuffleRow, "\x18", " Shuffle");
  ShowHintKey(con, state);
  KeyLine(con, pl::kRotateRow, "\x1b\x1a", " Rotate");
  KeyLine(con, pl::kSelectRow, "SPACE", " Select");
  KeyLine(con, pl::kSoundRow, "F4", sound_on ? " Mute Sound" : " Enable Sound");
  state.overlay = Overlay::kKeyHelp;
  KeyLine(con, pl::kQuitRow, "ESC", " Quit!");
}

void ShowHintKey(Console& con, const PlayState& state) {
  const long long free = state.session.FreeHints();
  std::string text = " Hint";
  if (free > 0) text += " (" + std::to_string(free) + " free)";
  // Blanks after it, over a longer text it replaces.
  text.resize(static_cast<std::size_t>(kPanelRight - kPanelLeft - 1), ' ');
  const Colour was{con.Foreground(), con.Background()};
  con.SetColour(colour::kResting);
  KeyLine(con, pl::kHintRow, "F3", text);
  con.SetColour(was);
}

void ShowWordBag(Console& con, PlayState& state) {
  ClearPanel(con);
  state.overlay = Overlay::kWordBag;
  state.bag = {};
  con.SetColour(colour::kBright);
  con.MoveTo(kHeaderTop, kPanelLeft);
  con.Write("F1-");
  con.SetForeground(colour::kResting.fg);
  con.Write(" Key Help");
  con.SetColour(colour::kKeyName);
  con.MoveTo(kHeaderBottom, kPanelLeft);
  con.Write("Word Bag");
  con.SetColour(colour::kResting);
  if (state.session.BagWordsFound() == 0) {
    con.MoveTo(kBodyTop, kPanelLeft);
    con.Write("Nothing found!");
    return;
  }
  BagView& bag = state.bag;
  bag.lines = PackBagLines(state.session.Words());
  bag.page_count = CeilDiv(static_cast<int>(bag.lines.size()), kLinesPerPage);
  bag.page = bag.page_count;
  DrawBagPage(con, bag);
  if (bag.page_count > 1) DrawBagFooter(con, bag);
}

void BagPageUp(Console& con, PlayState& state) {
  BagView& bag = state.bag;
  if (state.overlay != Overlay::kWordBag || state.session.BagWordsFound() <= 0 ||
      bag.page_count <= 1 || bag.page <= 1) {
    return;
  }
  --bag.page;
  DrawBagPage(con, bag);
  DrawBagFooter(con, bag);
}

void BagPageDown(Console& con, PlayState& state) {
  BagView& bag = state.bag;
  if (state.overlay != Overlay::kWordBag || state.session.BagWordsFound() <= 0 ||
      bag.page >= bag.page_count) {
    return;
  }
  ++bag.page;
  DrawBagPage(con, bag);
  DrawBagFooter(con, bag);
}

}  // namespace tavrix
