// Waiting for keys without burning the processor.
#include "console/input.h"

#include <cmath>

namespace tavrix {

std::string WaitKey(Io& io) {
  io.keys.DropStaleKey(kStaleKeySeconds);
  for (;;) {
    std::string k = io.keys.ReadKey();
    if (!k.empty()) return k;
    io.keys.WaitForInput(-1);
  }
}

void DropWaitingKeys(Io& io) {
  io.display.Show();
  while (io.keys.DropStaleKey(0)) {
  }
}

std::string WaitKeyOnceShown(Io& io) {
  DropWaitingKeys(io);
  return WaitKey(io);
}

std::string WaitTextKey(Io& io) {
  // Off again however the wait ends (the terminal may go away meanwhile).
  struct TextEntry {
    Keyboard& keys;
    explicit TextEntry(Keyboard& k) : keys(k) { keys.SetTextEntry(true); }
    ~TextEntry() { keys.SetTextEntry(false); }
    TextEntry(const TextEntry&) = delete;
    TextEntry& operator=(const TextEntry&) = delete;
  } entry(io.keys);
  return WaitKey(io);
}

void WaitKeyPressed(Io& io) {
  while (!io.keys.WaitForInput(-1)) {
  }
  (void)io.keys.ReadKey();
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
