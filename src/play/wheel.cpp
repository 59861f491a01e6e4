// The letter wheel and the typed-word strip.
#include "play/wheel.h"

#include <algorithm>
#include <utility>

#include "console/glyphs.h"
#include "data/word_rules.h"

namespace tavrix {

namespace {
constexpr char kLower = static_cast<char>(glyph::kLowerHalf),
               kUpper = static_cast<char>(glyph::kUpperHalf);

// Gives up on random orders after this many tries (a random source that keeps
// giving the same order) and turns the wheel by one instead.
constexpr int kShuffleTries = 64;

void At(Console& con, int row, int col, const std::string& text) {
  con.MoveTo(row, col);
  con.Write(text);
}
}  // namespace

std::string ShuffleLetters(Random& random, std::string letters) {
  const int n = static_cast<int>(letters.size());
  if (n < 2 ||
      std::all_of(letters.begin(), letters.end(), [&](char c) { return c == letters[0]; })) {
    return letters;
  }
  const std::string before = letters;
  for (int attempt = 0; attempt < kShuffleTries; ++attempt) {
    for (int k = 0; k < 3 * n; ++k) {
      const int i = random.Uniform(1, n), j = random.Uniform(1, n);
      std::swap(letters[static_cast<std::size_t>(i - 1)], letters[static_cast<std::size_t>(j - 1)]);
    }
    if (letters != before) return letters;
  }
  std::rotate(letters.begin(), letters.begin() + 1, letters.end());
  return letters;
}

void DrawTileWheel(Console& con, std::string_view letters) {
  constexpr int kTop = play_layout::kWheelTop, kLeft = play_layout::kWheelLeft;
  const int n = static_cast<int>(letters.size());
  if (n < kShortestKeyword || n > kLongestKeyword) return;
  auto t = [&](int k) { return std::string(1, letters[static_cast<std::size_t>(k - 1)]); };
  const std::string edge(3, kLower), bottom(3, kUpper);
  con.SetColour(colour::kResting);
  At(con, kTop, kLeft + 3, edge);
  con.SetColour(colour::kKeyName);
  At(con, kTop + 1, kLeft + 1, kUpper + std::string("  ") + t(1) + "  " + kUpper);
  if (n >= 6) {
    At(con, kTop + 2, kLeft, "  " + t(n) + "   " + t(2) + "  ");
    At(con, kTop + 3, kLeft, "  " + t(n - 1) + "   " + t(3) + "  ");
    if (n == 7) {
      At(con, kTop + 4, kLeft + 1, kLower + (" " + t(5) + " " + t(4) + " ") + kLower);
    } else {
      At(con, kTop + 4, kLeft + 1, kLower + ("  " + t(4) + "  ") + kLower);
    }
    con.SetColour(colour::kResting);
    At(con, kTop + 5, kLeft + 3, bottom);
  } else {
    At(con, kTop + 2, kLeft + 1, " " + t(n) + "   " + t(2) + " ");
    if (n == 5) {
      At(con, kTop + 3, kLeft + 1, kLower + (" " + t(4) + " " + t(3) + " ") + kLower);
    } else {
      At(con, kTop + 3, kLeft + 1, kLower + ("  " + t(3) + "  ") + kLower);
    }
    con.SetColour(colour::kResting);
    At(con, kTop + 4, kLeft + 3, bottom);
  }
  con.SetColour(colour::kResting);
}

WheelCell WheelLetterCell(int n, int k) {
  if (n < kShortestKeyword || n > kLongestKeyword || k < 1 || k > n) return {};
  constexpr int kTop = play_layout::kWheelTop, kLeft = play_layout::kWheelLeft;
  // Clockwise from the top: the first letter, then down the right side, along the
  // bottom and up the left side, as the rows of DrawTileWheel place them.
  const int right = kLeft + 6, left = kLeft + 2, centre = kLeft + 4;
  if (k == 1) return {kTop + 1, centre};
  const int bottom_row = n >= 6 ? kTop + 4 : kTop + 3;
  const int side_rows = n >= 6 ? 2 : 1;  // letters on each side
  if (k <= 1 + side_rows) return {kTop + k, right};
  if (k > n - side_rows) return {kTop + 1 + (n - k + 1), left};
  // The bottom: one letter in the middle, or two with a blank between.
  const int bottom_letters = n - 1 - 2 * side_rows;
  if (bottom_letters == 1) return {bottom_row, centre};
  return {bottom_row, k == 2 + side_rows ? kLeft + 5 : kLeft + 3};
}

void DrawTypedStrip(Console& con, const PlayState& state) {
  const int n = state.KeywordLength();
  namespace pl = play_layout;
  const int x0 = pl::kStripCentre - n;
  const int x1 = pl::kStripCentre + n;
  auto put = [&](int row, int col, int ch) {
    con.MoveTo(row, col);
    con.WriteChar(static_cast<std::uint8_t>(ch));
  };
  con.SetColour(state.FrameColour());
  put(pl::kStripRow, x0, glyph::kSingleVertical);
  put(pl::kStripTop, x0, glyph::kSingleTopLeft);
  put(pl::kStripBottom, x0, glyph::kSingleBottomLeft);
  for (int t = 1; t <= 2 * n - 1; t += 2) {
    put(pl::kStripTop, x0 + t, glyph::kSingleHorizontal);
    put(pl::kStripBottom, x0 + t, glyph::kSingleHorizontal);
  }
  for (int t = 2; t <= 2 * n - 2; t += 2) {
    put(pl::kStripTop, x0 + t, glyph::kSingleTeeDown);
    put(pl::kStripBottom, x0 + t, glyph::kSingleTeeUp);
    put(pl::kStripRow, x0 + t, glyph::kSingleVertical);
  }
  put(pl::kStripTop, x1, glyph::kSingleTopRight);
  put(pl::kStripBottom, x1, glyph::kSingleBottomRight);
  put(pl::kStripRow, x1, glyph::kSingleVertical);
  con.SetColour(state.BoardColour());
  for (int t = 1; t <= 2 * n - 1; t += 2) put(pl::kStripRow, x0 + t, ' ');
}

}  // namespace tavrix
