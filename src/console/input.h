// Waiting for keys on top of the Keyboard interface.
#pragma once

#include <string>

#include "console/io.h"

namespace tavrix {

class LoopScreen;

// A key waiting this long when a screen starts to wait is left over from before.
inline constexpr double kStaleKeySeconds = 0.1;

// Drops a key left waiting from before, then waits for the next one and returns it.
std::string WaitKey(Io& io);
// Shows the screen, then drops every key waiting by then: typed before it could be
// seen, they were meant for the screen before (the play screen's last word, say).
// A screen that shows a result or asks a question calls it as it first waits.
void DropWaitingKeys(Io& io);
// Runs a screen that takes a name in the one loop: there the terminal's interrupt
// key (Ctrl+C, Escape everywhere else) types character 3, the heart.
void RunTextScreen(Io& io, LoopScreen& screen);
// One pass of a polling loop: the key waiting now, else waits (without spinning)
// until a key arrives or the clock reaches wake_seconds_of_day, then returns the
// key waiting by then ("" when none).
std::string PollKey(Io& io, double wake_seconds_of_day);
// Seconds since midnight at which the rounded second next changes (halves to even
// make the change fall on x.5).
double NextSecondChange(double seconds_of_day);

}  // namespace tavrix
