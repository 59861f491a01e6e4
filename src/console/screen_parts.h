// Pieces that several screens draw the same way: the backdrop of the menus, key
// labels, the loading box and the notice of a failed save.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/io.h"

namespace tavrix {

// Clears the screen and draws the banner and the double frame.
void DrawBackdrop(Console& con);

// "[", the key name in black on light grey, then the rest in light grey.
void WriteKeyLabel(Console& con, int row, int col, std::string_view key, std::string_view rest);

// The small double box with "Loading.." shown while a puzzle is read (in the
// current colour).
void DrawLoadingBox(Console& con);

// Shows why a file could not be written (white on blue on row 24) and waits for a
// key; the game goes on with what it has in memory. Leaves the colour as it was.
void ShowSaveError(Io& io, const std::string& message);

}  // namespace tavrix
