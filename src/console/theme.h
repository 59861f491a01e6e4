// The colour theme a puzzle carries: seven two-digit colour numbers and a
// background name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavrix {

inline constexpr std::string_view kDefaultTheme = "15000700020007BRICKS";

struct ThemeColours {
  // Entries 1 to 7: border fg/bg, board fg/bg, background mode, decoration fg/bg.
  std::array<int, 8> colour{};
  std::string background;  // the background name, blanks at both ends removed
  int operator[](int k) const { return colour.at(static_cast<std::size_t>(k)); }
};

// A theme shorter than 14 characters is replaced by the default theme first.
ThemeColours DecodeTheme(std::string_view theme);

}  // namespace tavrix
