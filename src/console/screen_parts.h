// Pieces that several screens draw the same way: the backdrop of the title-style
// screens, key labels, the loading box and the notice of a failed save.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/io.h"
#include "console/layouts/place.h"

namespace tavrix {

// The backdrop over what the screen shows: the double frame round the whole
// screen and the banner, in light grey on black (the colour it leaves).
void DrawFrameAndLogo(Console& con);
// Clears the screen, then draws the backdrop.
void DrawBackdrop(Console& con);

// "[", the key name in black on light grey, then the rest in light grey.
void WriteKeyLabel(Console& con, int row, int col, std::string_view key, std::string_view rest);
void WriteKeyLabel(Console& con, Place at, std::string_view key, std::string_view rest);

// The small double box with "Loading.." shown while a puzzle is read (in the
// current colour).
void DrawLoadingBox(Console& con);

// Shows why a file could not be written (white on blue on row 24) and waits for a
// key typed once it is shown; the game goes on with what it has in memory. Leaves
// the colour as it was.
void ShowSaveError(Io& io, const std::string& message);

}  // namespace tavrix
