// The loop every screen runs in.
#include "console/screen_loop.h"

#include <cmath>
#include <string>

#include "console/input.h"

namespace tavrix {

std::optional<int> RegionAt(const std::vector<Region>& regions, const Event& e) {
  if (!e.IsMouse()) return std::nullopt;
  for (const Region& r : regions) {
    if (r.Contains(e.row, e.col)) return r.id;
  }
  return std::nullopt;
}

std::optional<Region> TextRegion(const Console& con, std::string_view text, int id) {
  if (text.empty()) return std::nullopt;
  std::string row(static_cast<std::size_t>(kCols), ' ');
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      row[static_cast<std::size_t>(c - 1)] = static_cast<char>(con.CharAt(r, c));
    }
    const std::size_t at = row.find(text);
    if (at == std::string::npos) continue;
    const int left = static_cast<int>(at) + 1;
    return Region{r, left, r, left + static_cast<int>(text.size()) - 1, id};
  }
  return std::nullopt;
}

namespace {

// The next event of a screen without a wake time: as a key is waited for.
Event WaitEvent(Io& io, bool drop_stale) {
  if (drop_stale) io.keys.DropStaleKey(kStaleKeySeconds);
  for (;;) {
    Event e = io.keys.ReadEvent();
    if (e.kind != EventKind::kNone) return e;
    io.keys.WaitForInput(-1);
  }
}

// The event waiting now, else waits until one arrives or the clock reaches wake
// (seconds since midnight) and returns what is waiting by then (perhaps none).
Event PollEvent(Io& io, double wake) {
  Event e = io.keys.ReadEvent();
  if (e.kind != EventKind::kNone) return e;
  const double now = io.clock.SecondsSinceMidnight();
  double wait = wake - now;
  if (wait < 0) wait += 86400;  // the wake-up lies past midnight
  if (wait > 86400) wait = 0;
  io.keys.WaitForInput(wait);
  return io.keys.ReadEvent();
}

}  // namespace

void RunScreen(Io& io, LoopScreen& screen) {
  screen.Draw();
  for (;;) {
    Event e;
    if (std::isfinite(screen.WakeAt())) {
      if (screen.Handle(Event::OfKind(EventKind::kTick), std::nullopt) == Step::kDone) return;
      e = PollEvent(io, screen.WakeAt());
      if (e.kind == EventKind::kNone) continue;
    } else {
      e = WaitEvent(io, screen.DropsStaleKeys());
    }
    const std::optional<int> region = e.IsMouse() ? RegionAt(screen.Regions(), e) : std::nullopt;
    if (screen.Handle(e, region) == Step::kDone) return;
  }
}

}  // namespace tavrix
