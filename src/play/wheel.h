// The letter wheel beside the board and the strip of typed letters below it.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/io.h"
#include "play/play_state.h"

namespace tavrix {

// The letters in a new order: 3n random swaps, repeated while the order comes out
// as it was (unless every letter is the same), so that a shuffle always shows.
std::string ShuffleLetters(Random& random, std::string letters);

// Draws the letters on the grey disc (for 4 to 7 letters; nothing otherwise).
// Leaves colour 7 on 0.
void DrawTileWheel(Console& con, std::string_view letters);

// The cell (row, column) where DrawTileWheel shows letter k (1-based) of n; row 0
// where it shows none (n outside 4 to 7, k outside 1 to n).
struct WheelCell {
  int row = 0;
  int col = 0;
};
WheelCell WheelLetterCell(int n, int k);

// The boxed strip of one blank cell per keyword letter, rows 22 to 24.
void DrawTypedStrip(Console& con, const PlayState& state);

// Column of letter position i (1-based) of the strip.
inline int StripColumn(int keyword_length, int i) {
  return play_layout::kStripCentre - 1 - keyword_length + 2 * i;
}

}  // namespace tavrix
