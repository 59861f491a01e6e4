// Waiting for keys on top of the Keyboard interface.
#pragma once

#include <string>

#include "console/io.h"

namespace tavrix {

// Drops a key that is already waiting, then waits for the next one and returns it.
std::string WaitKey(Io& io);
// Waits until a key is pressed without taking it from the keyboard.
void WaitKeyPressed(Io& io);
// One pass of a polling loop: the key waiting now, else waits (without spinning)
// until a key arrives or the clock reaches wake_seconds_of_day, then returns the
// key waiting by then ("" when none).
std::string PollKey(Io& io, double wake_seconds_of_day);
// Seconds since midnight at which the rounded second next changes (halves to even
// make the change fall on x.5).
double NextSecondChange(double seconds_of_day);

}  // namespace tavrix
