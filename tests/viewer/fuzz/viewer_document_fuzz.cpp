// Fuzz target: any document in the text viewer, driven by any keys (the input's
// first line picks them). The window never draws outside its rows and columns,
// keeps one thumb on each track and always ends at Escape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../../data/fuzz/fuzz_input.h"
#include "console/keys.h"
#include "support/testkit.h"
#include "viewer/text_viewer.h"

namespace {

using namespace tavrix;

const std::vector<std::string>& KeyChoices() {
  static const std::vector<std::string> keys = {
      Key::kUp,  Key::kDown, Key::kPageUp, Key::kPageDown, Key::kHome,
      Key::kEnd, Key::kLeft, Key::kRight,  Key::kCtrlLeft, Key::kCtrlRight,
      "<",       ">",        "1",          Key::kF1,       Key::kF2,
      "\t",      "x",        Key::kF5};
  return keys;
}

// Cells the window may change: rows 4 to 23 of columns 4 to 76 (text) and 79
// (arrows and track), and row 24 from column 2 to 79.
bool InWindow(int row, int col) {
  if (row == 24) return col >= 2 && col <= 79;
  return row >= 4 && row <= 23 && ((col >= 4 && col <= 76) || col == 79);
}

void Check(const Console& con, bool has_lines) {
  int vertical = 0, horizontal = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = con.At(r, c);
      if (!InWindow(r, c) && cell.ch != '#') __builtin_trap();
      if (c == 79 && r >= 5 && r <= 22 && cell.ch == 176) ++vertical;
      if (r == 24 && c >= 3 && c <= 78 && cell.ch == 176) ++horizontal;
    }
  }
  if (vertical != 1 || horizontal != 1) __builtin_trap();
  for (int r = 4; r <= 23 && has_lines; ++r) {
    if (con.CharAt(r, 76) != ' ') __builtin_trap();  // text stops at column 75
  }
}

void Run(std::string_view keys, std::string_view file, bool help) {
  testing::TestIo t;
  // Everything outside the window shows "#", so a stray write is seen.
  for (int r = 1; r <= kRows; ++r) {
    t.screen.MoveTo(r, 1);
    t.screen.Write(std::string(kCols, '#'));
  }
  for (const char k : keys) {
    t.keys.Keys({KeyChoices()[static_cast<unsigned char>(k) % KeyChoices().size()]});
  }
  t.keys.Keys({Key::kEscape});
  TextDocument doc(LineReader::FromText(file), "DOC.TXT");
  ViewerSetup setup;
  setup.help = help;
  setup.width = help ? 80 : doc.LongestLine() + 1;
  ViewPosition pos;
  // Every key's view, not only the last one.
  for (const char k : keys) {
    ApplyViewerKey(KeyChoices()[static_cast<unsigned char>(k) % KeyChoices().size()], setup,
                   doc.LineCount(), pos);
    DrawViewerWindow(t.screen, doc, setup, pos);
    Check(t.screen, doc.LineCount() > 0);
    if (pos.top < 1 || pos.top > std::max(doc.LineCount(), 1)) __builtin_trap();
  }
  const ViewerAction end = RunTextViewer(t.io, doc, setup);
  if (!help && end != ViewerAction::kClose) __builtin_trap();
  Check(t.screen, doc.LineCount() > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = tavrix::fuzz::Split(data, size);
  const std::string_view keys = in.name.substr(0, 32);
  Run(keys, in.file, true);
  Run(keys, in.file, false);
  return 0;
}
