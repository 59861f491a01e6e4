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
// DropWaitingKeys, then WaitKey.
std::string WaitKeyOnceShown(Io& io);
// WaitKey for a field that takes a name: there the terminal's interrupt key
// (Ctrl+C, Escape everywhere else) types character 3, the heart.
std::string WaitTextKey(Io& io);
// Runs a screen that takes a name in the one loop, the interrupt key typing the
// heart there as in WaitTextKey.
void RunTextScreen(Io& io, LoopScreen& screen);
// Waits until a key is pressed; that key only ends the wait and is not read as input.
void WaitKeyPressed(Io& io);
// One pass of a polling loop: the key waiting now, else waits (without spinning)
// until a key arrives or the clock reaches wake_seconds_of_day, then returns the
// key waiting by then ("" when none).
std::string PollKey(Io& io, double wake_seconds_of_day);
// Seconds since midnight at which the rounded second next changes (halves to even
// make the change fall on x.5).
double NextSecondChange(double seconds_of_day);

}  // namespace tavrix
