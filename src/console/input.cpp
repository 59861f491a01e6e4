// Waiting for keys without burning the processor.
#include "console/input.h"

#include <cmath>

#include "console/screen_loop.h"

namespace tavrix {

namespace {

// A screen that is done at its first key (a screen whose own keys are not yet a
// table of its own waits through it, in the one loop).
class FirstKey : public LoopScreen {
 public:
  Step Handle(const Event& e, std::optional<int>) override {
    if (!e.IsKey()) return Step::kStay;
    key = e.key;
    return Step::kDone;
  }
  std::string key;
};

}  // namespace

std::string WaitKey(Io& io) {
  FirstKey first;
  RunScreen(io, first);
  return first.key;
}

void DropWaitingKeys(Io& io) {
  io.display.Show();
  while (io.keys.DropStaleKey(0)) {
  }
}

namespace {

// Text entry on for as long as it lives: off again however the wait ends (the
// terminal may go away meanwhile).
struct TextEntry {
  Keyboard& keys;
  explicit TextEntry(Keyboard& k) : keys(k) { keys.SetTextEntry(true); }
  ~TextEntry() { keys.SetTextEntry(false); }
  TextEntry(const TextEntry&) = delete;
  TextEntry& operator=(const TextEntry&) = delete;
};

}  // namespace

void RunTextScreen(Io& io, LoopScreen& screen) {
  const TextEntry entry(io.keys);
  RunScreen(io, screen);
}

double NextSecondChange(double s) { return std::floor(s + 0.5) + 0.5; }

std::string PollKey(Io& io, double wake) {
  std::string k = io.keys.ReadKey();
  if (!k.empty()) return k;
  double now = io.clock.SecondsSinceMidnight();
  double wait = wake - now;
  if (wait < 0) wait += 86400;  // the wake-up lies past midnight
  if (wait > 86400) wait = 0;
  io.keys.WaitForInput(wait);
  return io.keys.ReadKey();
}

}  // namespace tavrix
