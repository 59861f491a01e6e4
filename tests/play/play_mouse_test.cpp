// The mouse on the play screen: a click on a wheel letter, the strip or a line of
// the key help, and the wheel over the letter wheel or the word bag, each do what
// their key does; every other mouse event does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "console/keys.h"
#include "play/play_fixture.h"
#include "play/wheel.h"

namespace tavrix {
namespace {

using testing::ScriptedKeyboard;

// One game played from a fresh fixture with the script, as far as it goes.
struct Played {
  std::string screen;
  std::vector<std::string> tunes;
  std::optional<Go> go;  // nothing when the script ran out first
  bool operator==(const Played&) const = default;
};

Played Play(const std::function<void(ScriptedKeyboard&)>& script, int puzzle = 1) {
  struct Game : testing::PlayFixture {
    void TestBody() override {}
  } game;
  game.SetUp();
  game.Choose(0, puzzle);
  script(game.t.keys);
  Played p;
  try {
    p.go = PlayPuzzle(game.ctx).go;
  } catch (const testing::ScriptEnded&) {
  }
  p.screen = testing::ScreenDump(game.t.screen);
  p.tunes = game.Played();
  return p;
}

// The wheel at set-up (LETTER turned by one: E T T E R L clockwise from the top)
// stands with E at 16,54, T at 17,56 and 18,56, E at 19,54, R at 18,52, L at 17,52.
TEST(PlayMouse, EachMouseEventDoesWhatItsKeyDoes) {
  using K = ScriptedKeyboard;
  struct Case {
    const char* what;
    std::function<void(K&)> mouse;
    std::function<void(K&)> keys;
    int puzzle = 1;  // Letters; 2 is Timed, without bag words
  } cases[] = {
      {"wheel letters typed, the strip submits",
       [](K& k) { k.Click(17, 52).Click(16, 54).Click(17, 56).Click(23, 54); },
       [](K& k) { k.Type("LET").Keys({Key::kEnter}); }},
      {"the strip's edges submit too",
       [](K& k) { k.Click(17, 52).Click(16, 54).Click(18, 56).Click(23, 48); },
       [](K& k) { k.Type("LET").Keys({Key::kEnter}); }},
      {"the mouse wheel over the letter wheel turns it",
       [](K& k) { k.Wheel(15, 50, true).Wheel(18, 56, false).Wheel(20, 58, false); },
       [](K& k) {
         k.Keys({Key::kLeft, Key::kRight, Key::kRight});
       }},
      {"the key help's Shuffle, Hint, Sound and Select lines",
       [](K& k) { k.Click(19, 64).Click(20, 66).Click(23, 70).Click(22, 79); },
       [](K& k) {
         k.Keys({Key::kUp, Key::kF3, Key::kF4, Key::kSpace});
       }},
      {"Rotate: its left arrow turns left, the rest right",
       [](K& k) { k.Click(21, 64).Click(21, 64).Click(21, 65).Click(21, 70); },
       [](K& k) {
         k.Keys({Key::kLeft, Key::kLeft, Key::kRight, Key::kRight});
       }},
      {"Backspace and Submit Word lines",
       [](K& k) { k.Click(17, 52).Click(17, 64).Click(17, 52).Click(18, 70); },
       [](K& k) {
         k.Keys({"L", Key::kBackspace, "L", Key::kEnter});
       }},
      {"Quit, then N on the question", [](K& k) { k.Click(24, 64).Click(24, 74).Click(17, 52); },
       [](K& k) {
         k.Keys({Key::kEscape, "N", "L"});
       }},
      {"Quit, then Y on the question", [](K& k) { k.Click(24, 66).Click(24, 72); },
       [](K& k) {
         k.Keys({Key::kEscape, "Y"});
       }},
      {"under the question only its Y and N act",
       [](K& k) { k.Click(24, 64).Click(17, 52).Click(20, 64).Click(24, 73).Click(24, 74); },
       [](K& k) {
         k.Keys({Key::kEscape, "N"});
       }},
      {"the word bag opened and closed from its header lines",
       [](K& k) { k.Click(13, 64).Wheel(18, 70, false).Wheel(18, 70, true).Click(12, 66); },
       [](K& k) {
         k.Keys({Key::kF2, Key::kPageDown, Key::kPageUp, Key::kF1});
       }},
      {"no key: a blank beside a letter, the board, other buttons, releases",
       [](K& k) {
         k.Click(16, 53).Click(5, 6).Click(20, 50).Click(15, 64).Wheel(5, 6, true);
         k.Mouse(Event::OfMouse(MouseAction::kPress, MouseButton::kRight, 17, 52));
         k.Mouse(Event::OfMouse(MouseAction::kRelease, MouseButton::kLeft, 17, 52));
         k.Mouse(Event::OfMouse(MouseAction::kPress, MouseButton::kMiddle, 23, 54));
       },
       [](K&) {}},
      {"no key: the word bag's header row in a puzzle without bag words",
       [](K& k) { k.Click(13, 64); }, [](K&) {}, 2},
  };
  for (const auto& c : cases) {
    const Played by_mouse = Play(c.mouse, c.puzzle);
    const Played by_keys = Play(c.keys, c.puzzle);
    EXPECT_EQ(by_mouse.screen, by_keys.screen) << c.what;
    EXPECT_EQ(by_mouse.tunes, by_keys.tunes) << c.what;
    EXPECT_EQ(by_mouse.go, by_keys.go) << c.what;
  }
}

// A whole puzzle by clicks alone: the three board words typed on the wheel and
// submitted on the strip complete it.
TEST(PlayMouse, APuzzleIsPlayedByClicksAlone) {
  const Played p = Play([](ScriptedKeyboard& k) {
    const auto word = [&k](std::initializer_list<std::pair<int, int>> cells) {
      for (const auto& [row, col] : cells) k.Click(row, col);
      k.Click(23, 54);
    };
    word({{17, 52}, {16, 54}, {17, 56}});                                // LET
    word({{17, 56}, {18, 52}, {16, 54}, {19, 54}});                      // TREE
    word({{17, 52}, {16, 54}, {17, 56}, {18, 56}, {19, 54}, {18, 52}});  // LETTER
  });
  EXPECT_NE(p.screen.find("PUZZLE COMPLETE"), std::string::npos) << p.screen;
}

TEST(Wheel, EveryLetterStandsWhereItsCellSays) {
  for (int n = 4; n <= 7; ++n) {
    Console con;
    const std::string letters = std::string("ABCDEFG").substr(0, static_cast<std::size_t>(n));
    DrawTileWheel(con, letters);
    for (int k = 1; k <= n; ++k) {
      const WheelCell at = WheelLetterCell(n, k);
      EXPECT_EQ(con.CharAt(at.row, at.col), letters[static_cast<std::size_t>(k - 1)])
          << n << " letters, letter " << k;
    }
    EXPECT_EQ(WheelLetterCell(n, 0).row, 0);
    EXPECT_EQ(WheelLetterCell(n, n + 1).row, 0);
  }
  EXPECT_EQ(WheelLetterCell(3, 1).row, 0);
  EXPECT_EQ(WheelLetterCell(8, 1).row, 0);
}

}  // namespace
}  // namespace tavrix
