// The one loop: what it hands a screen and when, where a click falls, and the
// key tables.
#include "console/screen_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/screen_parts.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

// Notes every event it is handed as a short text ("key a", "tick", "click 3 in 7",
// "click 3 in -") and is done at Enter.
class Recorder : public LoopScreen {
 public:
  // With a clock, the screen asks to be woken every `every` seconds.
  explicit Recorder(Clock* clock = nullptr, double every = 0) : clock_(clock), every_(every) {}
  void Draw() override { log.push_back("draw"); }
  Step Handle(const Event& e, std::optional<int> region) override {
    if (e.kind == EventKind::kTick) {
      log.push_back("tick");
    } else if (e.IsKey()) {
      log.push_back("key " + e.key);
      if (e.key == Key::kEnter) return Step::kDone;
    } else if (e.IsMouse()) {
      log.push_back((e.IsClick() ? "click " : "mouse ") + std::to_string(e.col) + " in " +
                    (region ? std::to_string(*region) : "-"));
    }
    return Step::kStay;
  }
  double WakeAt() override {
    return clock_ != nullptr ? clock_->SecondsSinceMidnight() + every_ : kNoWake;
  }
  std::vector<Region> Regions() const override {
    return {{2, 1, 2, 5, 7}, {2, 4, 3, 9, 8}};  // overlapping: the first wins
  }
  bool DropsStaleKeys() const override { return clock_ == nullptr; }
  std::vector<std::string> log;

 private:
  Clock* clock_;
  double every_;
};

TEST(ScreenLoop, HandsEventsInOrderWithTheRegionTheyFellIn) {
  testing::TestIo t;
  t.keys.Keys({"a"}).Click(2, 4).Click(3, 4).Click(2, 10).Click(1, 1).Keys({Key::kEnter, "b"});
  Recorder r;
  RunScreen(t.io, r);
  EXPECT_EQ(r.log,
            (std::vector<std::string>{"draw", "key a", "click 4 in 7", "mouse 4 in 7",
                                      "click 4 in 8", "mouse 4 in 8", "click 10 in -",
                                      "mouse 10 in -", "click 1 in -", "mouse 1 in -", "key \r"}));
  EXPECT_FALSE(t.keys.Empty());  // the key after Enter is left for the next screen
}

TEST(ScreenLoop, AKeyLeftFromBeforeIsDroppedUnlessTheScreenKeepsTime) {
  struct Case {
    const char* what;
    bool clock;
    std::vector<std::string> log;
  } cases[] = {
      {"a menu", false, {"draw", "key \r"}},
      {"a screen with a clock", true, {"draw", "tick", "key x", "tick", "key \r"}},
  };
  for (const auto& c : cases) {
    testing::TestIo t;
    t.keys.TypeAhead("x");
    t.keys.Keys({Key::kEnter});
    Recorder r(c.clock ? &t.clock : nullptr, 1);
    RunScreen(t.io, r);
    EXPECT_EQ(r.log, c.log) << c.what;
  }
}

// A screen with a wake time is ticked each time round, also when the wait ends
// with nothing; it waits no longer than its wake time.
TEST(ScreenLoop, TicksComeEachTimeRoundAndTheWaitEndsAtTheWakeTime) {
  testing::TestIo t;
  const double start = t.clock.SecondsSinceMidnight();
  t.keys.Pause(5).Keys({Key::kEnter});
  Recorder r(&t.clock, 2);
  RunScreen(t.io, r);
  // Waits of 2, 2 and 1 seconds (the pause's end), each followed by a tick.
  EXPECT_EQ(r.log, (std::vector<std::string>{"draw", "tick", "tick", "tick", "tick", "key \r"}));
  EXPECT_DOUBLE_EQ(t.clock.SecondsSinceMidnight(), start + 5);
}

TEST(KeyTable, FindsTheBoundActionAndTheSetsAddedToIt) {
  enum class A { kBack, kUp, kDown };
  KeyTable<A> table{{Key::kEscape, A::kBack}};
  table.With(kMenuUpKeys, A::kUp).With(kMenuDownKeys, A::kDown);
  struct Case {
    std::string key;
    std::optional<A> action;
  } cases[] = {
      {Key::kEscape, A::kBack},
      {Key::kUp, A::kUp},
      {"w", A::kUp},
      {"W", A::kUp},
      {"8", A::kUp},
      {Key::kDown, A::kDown},
      {"s", A::kDown},
      {"2", A::kDown},
      {"x", std::nullopt},
      {Key::kEnter, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(table.Find(c.key), c.action) << c.key;
}

// Screens drawn over another put back the grid below as it was: the cells, the
// cursor and the colour, and the terminal sees a change however old the copy.
TEST(Overlays, ASaveErrorPutsBackTheRowItCovered) {
  testing::TestIo t;
  t.screen.SetColour(14, 1);
  t.screen.MoveTo(24, 1);
  t.screen.Write(std::string(80, '#'));
  t.screen.SetColour(3, 5);
  t.screen.MoveTo(7, 9);
  const std::string before = testing::ScreenDump(t.screen);
  // A click does not end it; a key does.
  t.keys.Click(24, 5).Keys({"x"});
  ShowSaveError(t.io, "Cannot save PLAYER.DAT: disk full");
  EXPECT_EQ(testing::ScreenDump(t.screen), before);
  EXPECT_EQ(t.screen.At(24, 2), (Cell{'#', 14, 1}));
  EXPECT_EQ(t.screen.CursorRow(), 7);
  EXPECT_EQ(t.screen.CursorCol(), 9);
  EXPECT_EQ(t.screen.Foreground(), 3);
  EXPECT_EQ(t.screen.Background(), 5);
  EXPECT_TRUE(t.keys.Empty());
}

TEST(Overlays, PutBackCountsAsAChange) {
  Console con;
  const Console below = con;
  con.Write("over");
  const std::uint64_t over = con.Version();
  con.PutBack(below);
  EXPECT_GT(con.Version(), over);
  EXPECT_EQ(con.CharAt(1, 1), ' ');
}

}  // namespace
}  // namespace tavrix
