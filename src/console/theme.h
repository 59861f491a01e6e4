// The colours of the screens: the colour pair, the named colours every screen
// shares, and the colour theme a puzzle carries (seven two-digit colour numbers
// and a background name).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavrix {

// A foreground and background colour pair, by the screen's colour numbers.
struct Colour {
  int fg = 7;
  int bg = 0;
  bool operator==(const Colour&) const = default;
};

// The colours the screens give their parts, by role.
namespace colour {
inline constexpr Colour kResting{7, 0};       // the colour every detail returns to
inline constexpr Colour kLabel{9, 0};         // screen titles and labels
inline constexpr Colour kWarning{10, 0};      // warnings, refusals and the pictures beside them
inline constexpr Colour kKeyName{0, 7};       // key names, entry fields, highlighted texts
inline constexpr Colour kNotice{15, 4};       // the notice of a failed save
inline constexpr Colour kBright{15, 0};       // bright white: the banner, panel titles, key names
inline constexpr Colour kQuestion{16, 7};     // a blinking question on light grey
inline constexpr Colour kCelebration{18, 0};  // a blinking green picture
}  // namespace colour

// The light backgrounds (green, cyan, brown, light grey): dark text stands out on
// them, and a display without colour shows them in reverse video.
inline constexpr bool IsLightBackground(int bg) {
  const int b = bg & 7;
  return b == 2 || b == 3 || b == 6 || b == 7;
}

inline constexpr std::string_view kDefaultTheme = "15000700020007BRICKS";

// What a theme puts behind the board.
enum class BackgroundMode : int { kNone = 0, kPattern = 1, kArt = 2 };

struct ThemeColours {
  // Entries 1 to 7: border fg/bg, board fg/bg, background mode, decoration fg/bg.
  std::array<int, 8> colour{};
  std::string background;  // the background name, blanks at both ends removed
  int operator[](int k) const { return colour.at(static_cast<std::size_t>(k)); }

  // The outer border, the play-screen frame and the typed-word box.
  Colour Frame() const { return {colour[1], colour[2]}; }
  // The board cells and the typed letters.
  Colour Board() const { return {colour[3], colour[4]}; }
  // Any value but 1 and 2 means no decoration.
  BackgroundMode Background() const {
    return colour[5] == 1   ? BackgroundMode::kPattern
           : colour[5] == 2 ? BackgroundMode::kArt
                            : BackgroundMode::kNone;
  }
  // The text pattern or art picture behind the board.
  Colour Decoration() const { return {colour[6], colour[7]}; }
};

// A theme shorter than 14 characters is replaced by the default theme first.
ThemeColours DecodeTheme(std::string_view theme);

}  // namespace tavrix
