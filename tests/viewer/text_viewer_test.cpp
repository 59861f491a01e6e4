// The text viewer and the help screen: paging, the thumbs, sideways shifts, the
// keys that do nothing, the two documents and the notices for missing files.
#include "viewer/text_viewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/layouts/viewer_layout.h"
#include "support/testkit.h"
#include "support/unreadable_files.h"
#include "viewer/help.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::Row;
using testing::ScreenDump;

// "line 1" to "line n", each with CR LF.
std::string Numbered(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// The window's text row r (1 to 20) without the blanks after it.
std::string TextRow(const Console& con, int r) {
  std::string s = Cells(con, viewer_layout::kTopRow + r - 1, viewer_layout::kLeftColumn, 75);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The row of the vertical thumb, the column of the horizontal one (0 when none).
int VerticalThumb(const Console& con) {
  int found = 0;
  for (int r = 5; r <= 22; ++r) {
    if (con.CharAt(r, 79) == 176) {
      EXPECT_EQ(found, 0) << "two vertical thumbs";
      found = r;
    } else {
      EXPECT_EQ(con.CharAt(r, 79), 178) << "track at row " << r;
    }
  }
  return found;
}
int HorizontalThumb(const Console& con) {
  int found = 0;
  for (int c = 3; c <= 78; ++c) {
    if (con.CharAt(24, c) == 176) {
      EXPECT_EQ(found, 0) << "two horizontal thumbs";
      found = c;
    } else {
      EXPECT_EQ(con.CharAt(24, c), 178) << "track at column " << c;
    }
  }
  return found;
}

// One document in the window, driven key by key.
struct Window {
  explicit Window(const std::string& bytes, long long width = 80, bool help = true)
      : text(bytes), doc(LineReader::FromText(text), "DOC.TXT") {
    setup.width = width;
    setup.help = help;
    Draw();
  }
  // Applies a key; redraws when the key asks for it. Returns whether it did.
  bool Press(const std::string& key) {
    const ViewerAction a = ApplyViewerKey(key, setup, doc.LineCount(), pos);
    if (a == ViewerAction::kRedraw) Draw();
    return a == ViewerAction::kRedraw;
  }
  void Draw() { DrawViewerWindow(con, doc, setup, pos); }

  std::string text;
  TextDocument doc;
  ViewerSetup setup;
  ViewPosition pos;
  Console con;
};

TEST(TextViewer, OneLineDocumentShowsItsLine) {
  Window w("Hello\r\n");
  EXPECT_EQ(w.doc.LineCount(), 1);
  EXPECT_EQ(TextRow(w.con, 1), "Hello");
  for (int r = 2; r <= 20; ++r) EXPECT_EQ(TextRow(w.con, r), "") << r;
  EXPECT_EQ(VerticalThumb(w.con), 5 + 1 * 18 / 2);  // T = 1, L = 2
  EXPECT_EQ(w.con.At(4, 4).fg, 7);
  EXPECT_EQ(w.con.At(4, 4).bg, 0);
}

TEST(TextViewer, TwentyLinesDoNotScroll) {
  Window w(Numbered(20));
  for (const auto& key : {Key::kDown, Key::kPageDown, Key::kDown}) {
    w.Press(key);
    EXPECT_EQ(w.pos.top, 1);
    EXPECT_EQ(TextRow(w.con, 1), "line 1");
    EXPECT_EQ(TextRow(w.con, 20), "line 20");
  }
}

TEST(TextViewer, PageDownStopsAtTheLastFullPage) {
  Window w(Numbered(100));
  EXPECT_EQ(VerticalThumb(w.con), 5);
  for (const int top : {20, 39, 58, 77, 81, 81}) {
    w.Press(Key::kPageDown);
    EXPECT_EQ(w.pos.top, top);
    EXPECT_EQ(TextRow(w.con, 1), "line " + std::to_string(top));
    EXPECT_EQ(TextRow(w.con, 20), "line " + std::to_string(top + 19));
  }
  EXPECT_EQ(VerticalThumb(w.con), 19);
  w.Press(Key::kDown);
  EXPECT_EQ(w.pos.top, 81);
  for (const int top : {62, 43, 24, 5, 1, 1}) {
    w.Press(Key::kPageUp);
    EXPECT_EQ(w.pos.top, top);
  }
  w.Press(Key::kDown);
  w.Press(Key::kDown);
  w.Press(Key::kUp);
  EXPECT_EQ(w.pos.top, 2);
  EXPECT_EQ(TextRow(w.con, 1), "line 2");
}

TEST(TextViewer, HorizontalThumbFollowsTheShift) {
  Window w(std::string(100, 'x') + "\r\n");
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(w.pos.column, c);
    EXPECT_EQ(HorizontalThumb(w.con), 70 + c);
    w.Press(Key::kRight);
  }
  EXPECT_EQ(w.pos.column, 8);  // Cmax = 4 + 80 - 76
  EXPECT_TRUE(w.Press(Key::kRight)) << "Right at the limit still redraws";
  EXPECT_EQ(w.pos.column, 8);
}

TEST(TextViewer, ShiftsShowTheLineFromTheFirstColumn) {
  std::string line;
  for (int i = 1; i <= 90; ++i) line += static_cast<char>('0' + i % 10);
  Window w(line + "\r\nshort\r\n");
  EXPECT_EQ(TextRow(w.con, 1), line.substr(0, 72));
  w.Press(Key::kCtrlRight);
  EXPECT_EQ(w.pos.column, 8);
  EXPECT_EQ(TextRow(w.con, 1), line.substr(7, 72));  // characters 8 to 79
  EXPECT_EQ(TextRow(w.con, 2), "") << "a line shorter than C shows empty";
  w.Press(Key::kHome);
  EXPECT_EQ(TextRow(w.con, 2), "short");
  w.Press(Key::kEnd);
  EXPECT_EQ(w.pos.column, 8);
  w.Press("<");
  EXPECT_EQ(w.pos.column, 1);
  w.Press(">");
  EXPECT_EQ(w.pos.column, 8);
  w.Press(Key::kCtrlLeft);
  EXPECT_EQ(w.pos.column, 1);
}

TEST(TextViewer, KeysThatChangeNothingDoNotRedraw) {
  Window w(Numbered(30));
  EXPECT_FALSE(w.Press(Key::kLeft)) << "Left at C = 1";
  EXPECT_TRUE(w.Press(Key::kUp)) << "Up at T = 1 redraws";
  EXPECT_TRUE(w.Press(Key::kCtrlLeft)) << "Ctrl+Left at C = 1 redraws";
  EXPECT_FALSE(w.Press("x"));
  EXPECT_FALSE(w.Press(Key::kF5));
  w.Press(Key::kRight);
  EXPECT_TRUE(w.Press(Key::kLeft));
  EXPECT_EQ(w.pos.column, 1);
}

TEST(TextViewer, KeyOneJumpsToLineFiftyFour) {
  struct Case {
    int lines, top;
    std::string first, last;
  };
  for (const Case& c : {Case{30, 11, "line 11", "line 30"}, Case{60, 54, "line 54", ""},
                        Case{458, 54, "line 54", "line 73"}, Case{10, 1, "line 1", ""},
                        Case{54, 54, "line 54", ""}, Case{53, 34, "line 34", "line 53"}}) {
    Window w(Numbered(c.lines));
    w.Press("1");
    EXPECT_EQ(w.pos.top, c.top) << c.lines;
    EXPECT_EQ(TextRow(w.con, 1), c.first) << c.lines;
    EXPECT_EQ(TextRow(w.con, 20), c.last) << c.lines;
    const int thumb = VerticalThumb(w.con);
    EXPECT_GE(thumb, 5);
    EXPECT_LE(thumb, 22);
  }
  Window report(Numbered(100), 80, false);
  EXPECT_FALSE(report.Press("1")) << "the report view has no key 1";
}

TEST(TextViewer, LongDocumentIsPagedToItsEnd) {
  Window w(Numbered(2000));
  EXPECT_EQ(w.doc.LineCount(), 2000);
  for (int i = 0; i < 200; ++i) w.Press(Key::kPageDown);
  EXPECT_EQ(w.pos.top, 1981);
  EXPECT_EQ(TextRow(w.con, 1), "line 1981");
  EXPECT_EQ(TextRow(w.con, 20), "line 2000");
  EXPECT_EQ(VerticalThumb(w.con), 5 + 1981 * 18 / 2001);
}

TEST(TextViewer, ReportWidthDecidesTheShift) {
  // W = longest line + 1: a line of 145 characters gives Cmax = 74.
  std::string line(144, '.');
  line += 'Z';
  Window w(line + "\r\n", 146, false);
  w.Press(Key::kEnd);
  EXPECT_EQ(w.pos.column, 74);
  EXPECT_EQ(w.con.CharAt(4, 75), 'Z');
  EXPECT_EQ(HorizontalThumb(w.con), 78);
  // A report of short lines cannot be shifted: C comes back to 1.
  Window narrow("short\r\n", 40, false);
  for (const auto& key : {Key::kRight, Key::kEnd, Key::kCtrlRight}) {
    narrow.Press(key);
    EXPECT_EQ(narrow.pos.column, 1);
    EXPECT_EQ(TextRow(narrow.con, 1), "short");
  }
}

TEST(TextViewer, WideReportShiftsByTenAndRoundsTheThumbHalvesToEven) {
  // W = 150, Cmax = 78: nothing clamps, and the thumb at (C + 72) / 2 is a half
  // whenever C is odd.
  Window w(std::string(149, '.') + "\r\n", 150, false);
  struct Step {
    std::string key;
    long long column;
    int thumb;
  };
  EXPECT_EQ(HorizontalThumb(w.con), 39);                                     // 36.5 goes to 36
  for (const Step& s : {Step{Key::kRight, 2, 40}, Step{Key::kRight, 3, 41},  // 37.5 to 38
                        Step{Key::kCtrlRight, 13, 45}, Step{">", 23, 51},    // 42.5, 47.5
                        Step{Key::kCtrlLeft, 13, 45}, Step{"<", 3, 41}, Step{"<", 1, 39}}) {
    EXPECT_TRUE(w.Press(s.key));
    EXPECT_EQ(w.pos.column, s.column) << s.column;
    EXPECT_EQ(HorizontalThumb(w.con), s.thumb) << s.column;
  }
}

TEST(TextViewer, TabsAndControlBytes) {
  EXPECT_EQ(ShownText("a\tb", 1, 72), "a       b");
  EXPECT_EQ(ShownText("abcdefgh\tX", 1, 72), "abcdefgh        X");
  EXPECT_EQ(ShownText("\tX", 5, 72), "    X");
  EXPECT_EQ(ShownText("a\tb", 1, 3), "a  ");
  EXPECT_EQ(ShownLength("a\tb"), 9);
  Window w(std::string("bell\x07 esc\x1b[2J\r\n"));
  EXPECT_EQ(w.con.CharAt(4, 8), 7) << "kept as the code page 437 picture";
  EXPECT_EQ(w.con.CharAt(4, 13), 27);
}

TEST(TextViewer, LineEndsOfEveryKind) {
  Window w("one\ntwo\r\nthree");
  EXPECT_EQ(w.doc.LineCount(), 3);
  EXPECT_EQ(TextRow(w.con, 3), "three");
}

// The help screen as the player select menu opens it.
struct HelpTest : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  void SetUp() override {
    dir.Write("QHELP.TXT", "Quick help\r\n" + Numbered(40));
    dir.Write("README.TXT", "The guide\r\n" + Numbered(100));
  }
  ScreenResult Run(std::initializer_list<std::string> keys) {
    t.keys.Keys(keys);
    return HelpScreen(t.io, data);
  }
};

TEST_F(HelpTest, QuickHelpFirstWithItsBars) {
  EXPECT_EQ(Run({Key::kEscape}), GoTo(Go::kPlayerSelect));
  const Console& con = t.screen;
  EXPECT_EQ(Cells(con, 2, 2, 79),
            "[Quick Help]   [F2] Full README" + std::string(25, ' ') + "↑↓←→ Scroll - ESC Quit");
  EXPECT_EQ(Cells(con, 3, 2, 79), std::string(56, ' ') + "PGUP/DN Change Page" + "   ");
  for (int c = 2; c <= 79; ++c) {
    EXPECT_EQ(con.At(2, c).fg, 0) << c;
    EXPECT_EQ(con.At(2, c).bg, 7) << c;
    EXPECT_EQ(con.At(3, c).bg, 7) << c;
  }
  EXPECT_EQ(Cells(con, 4, 79, 79), "↑");
  EXPECT_EQ(Cells(con, 23, 79, 79), "↓");
  EXPECT_EQ(Cells(con, 24, 2, 2), "←");
  EXPECT_EQ(Cells(con, 24, 79, 79), "→");
  EXPECT_EQ(con.At(4, 79).bg, 7);
  EXPECT_EQ(con.At(5, 79).bg, 0) << "the track in light grey on black";
  EXPECT_EQ(TextRow(con, 1), "Quick help");
  EXPECT_EQ(con.Foreground(), 7);
  EXPECT_EQ(con.Background(), 0);
}

TEST_F(HelpTest, OpeningClearsEverythingInsideTheFrame) {
  t.screen.SetColour(14, 1);
  for (int r = 1; r <= 25; ++r) {
    t.screen.MoveTo(r, 1);
    t.screen.Write(std::string(80, '#'));
  }
  t.screen.SetColour(7, 0);
  Run({Key::kEscape});
  const Console& con = t.screen;
  for (int r = 4; r <= 23; ++r) {
    EXPECT_EQ(Cells(con, r, 2, 78).find('#'), std::string::npos) << r;
    for (const int c : {77, 78}) EXPECT_EQ(con.At(r, c), (Cell{' ', 7, 0})) << r << ", " << c;
  }
  EXPECT_EQ(Cells(con, 24, 1, 1), "#") << "the frame is the menu's";
  EXPECT_EQ(Cells(con, 3, 80, 80), "#");
}

TEST_F(HelpTest, SwitchingDocumentsStartsAtTheTopLeft) {
  Run({Key::kPageDown, Key::kRight, Key::kF2, Key::kEscape});
  EXPECT_EQ(Cells(t.screen, 2, 2, 27), "[F1] Quick Help   [README]");
  EXPECT_EQ(TextRow(t.screen, 1), "The guide");
  EXPECT_EQ(HorizontalThumb(t.screen), 71);
}

TEST_F(HelpTest, TabSwitchesBothWays) {
  Run({Key::kPageDown, "\t", "\t", Key::kEscape});
  EXPECT_EQ(Cells(t.screen, 2, 2, 13), "[Quick Help]");
  EXPECT_EQ(TextRow(t.screen, 1), "Quick help");
}

TEST_F(HelpTest, KeyOneInTheGuide) {
  Run({Key::kF2, "1", Key::kEscape});
  EXPECT_EQ(TextRow(t.screen, 1), "line 53");  // the guide's line 54
}

TEST_F(HelpTest, TheShownDocumentsOwnKeyChangesNothing) {
  Run({Key::kEscape});
  const auto plain = t.screen.Version();
  const std::string shown = ScreenDump(t.screen);
  testing::TestIo again;
  again.keys.Keys({Key::kF1, Key::kEscape});
  HelpScreen(again.io, data);
  EXPECT_EQ(again.screen.Version(), plain) << "F1 on the quick help drew something";
  EXPECT_EQ(ScreenDump(again.screen), shown);
  testing::TestIo guide, guide_again;
  guide.keys.Keys({Key::kF2, Key::kEscape});
  HelpScreen(guide.io, data);
  guide_again.keys.Keys({Key::kF2, Key::kF2, Key::kEscape});
  HelpScreen(guide_again.io, data);
  EXPECT_EQ(guide_again.screen.Version(), guide.screen.Version()) << "F2 on the guide";
}

TEST_F(HelpTest, MissingOrEmptyDocumentsShowANotice) {
  std::filesystem::remove(dir.Path() / "QHELP.TXT");
  dir.Write("README.TXT", "");
  Run({Key::kDown, Key::kPageDown, "1", Key::kEnd, Key::kF2, Key::kDown, Key::kEscape});
  EXPECT_EQ(TextRow(t.screen, 1), "README.TXT is empty");
  EXPECT_EQ(VerticalThumb(t.screen), 22);
  testing::TestIo first;
  first.keys.Keys({Key::kEscape});
  HelpScreen(first.io, data);
  EXPECT_EQ(TextRow(first.screen, 1), "QHELP.TXT not found");
}

// A folder, a FIFO or a link loop in place of the document: the notice gives the
// reason in words (never a bare error number).
TEST_F(HelpTest, AnUnreadableDocumentShowsWhy) {
  for (const auto& kind : testing::kUnreadableFiles) {
    std::filesystem::remove(dir.Path() / "QHELP.TXT");
    kind.make(dir.Path() / "QHELP.TXT");
    testing::TestIo shown;
    shown.keys.Keys({Key::kEscape});
    HelpScreen(shown.io, data);
    EXPECT_EQ(TextRow(shown.screen, 1), std::string("QHELP.TXT cannot be read: ") + kind.reason)
        << kind.kind;
  }
}

// The mouse in the help viewer: the wheel scrolls three lines a step; a click on
// an arrow is its key, on the vertical track above or below the thumb a page, on
// the horizontal track a wide shift, on the title bar's key or "PGUP/DN" that key.
TEST(HelpMouse, ClicksAndTheWheelDoWhatTheKeysDo) {
  using K = testing::ScriptedKeyboard;
  const auto run = [](const std::function<void(K&)>& script) {
    struct Help : HelpTest {
      void TestBody() override {}
    } h;
    h.SetUp();
    script(h.t.keys);
    h.t.keys.Keys({Key::kEscape});
    EXPECT_EQ(HelpScreen(h.t.io, h.data), GoTo(Go::kPlayerSelect));
    return ScreenDump(h.t.screen);
  };
  struct Case {
    const char* what;
    std::function<void(K&)> mouse;
    std::function<void(K&)> keys;
  } cases[] = {
      {"the wheel", [](K& k) { k.Wheel(10, 10, false).Wheel(10, 10, false).Wheel(3, 70, true); },
       [](K& k) {
         k.Keys({Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kUp,
                 Key::kUp, Key::kUp});
       }},
      {"the four arrows", [](K& k) { k.Click(23, 79).Click(23, 79).Click(4, 79); },
       [](K& k) {
         k.Keys({Key::kDown, Key::kDown, Key::kUp});
       }},
      {"the guide, then its tracks",
       [](K& k) {
         k.Click(2, 20).Click(22, 79).Click(22, 79).Click(5, 79).Click(24, 75).Click(24, 79);
         k.Click(24, 2);
       },
       [](K& k) {
         k.Keys({Key::kF2, Key::kPageDown, Key::kPageDown, Key::kPageUp, Key::kCtrlRight,
                 Key::kRight, Key::kLeft});
       }},
      {"the guide and back by the title bar", [](K& k) { k.Click(2, 17).Click(2, 3); },
       [](K& k) {
         k.Keys({Key::kF2, Key::kF1});
       }},
      {"PGUP/DN", [](K& k) { k.Click(3, 63).Click(3, 64).Click(3, 58); },
       [](K& k) {
         k.Keys({Key::kPageDown, Key::kPageDown, Key::kPageUp});
       }},
      {"the thumb after a line down: no key", [](K& k) { k.Click(23, 79).Click(5, 79); },
       [](K& k) { k.Keys({Key::kDown}); }},
      {"no key: the text, the thumb, the bars' other words",
       [](K& k) {
         k.Click(10, 10).Click(5, 79).Click(2, 5).Click(3, 70).Click(2, 70).Click(3, 62);
       },
       [](K&) {}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.mouse), run(c.keys)) << c.what;
}

}  // namespace
}  // namespace tavrix
