// Theme lines: the colour fields, their ranges, contrast, and the background.
#include "theme_check.h"

#include <array>
#include <cstdlib>

#include "console/theme.h"

namespace tavrix::check {

namespace {

// Brightness of the sixteen text colours (0 black to 255 white), from their usual
// red, green and blue values: what a monochrome screen shows of them.
constexpr std::array<int, 16> kBrightness = {0,  19,  100, 119, 51,  70,  101, 170,
                                             85, 104, 185, 204, 136, 155, 235, 255};
constexpr int kMinContrast = 100;

const char* const kFieldNames[8] = {"",
                                    "border foreground",
                                    "border background",
                                    "board foreground",
                                    "board background",
                                    "background mode",
                                    "decoration foreground",
                                    "decoration background"};

}  // namespace

bool Readable(int fg, int bg) {
  return std::abs(kBrightness[static_cast<std::size_t>(fg & 15)] -
                  kBrightness[static_cast<std::size_t>(bg & 7)]) >= kMinContrast;
}

namespace {

// The colours' ranges, and the border's and board's colours readable.
void CheckColours(const std::array<int, 8>& v, int line, const std::string& file, Findings& out) {
  for (int k : {1, 3, 6}) {
    if (v[static_cast<std::size_t>(k)] > 31) {
      out.Error(file, line,
                std::string("the ") + kFieldNames[k] + " " +
                    std::to_string(v[static_cast<std::size_t>(k)]) +
                    " is no colour (0 to 15, or 16 to 31 blinking)");
    }
  }
  for (int k : {2, 4, 7}) {
    if (v[static_cast<std::size_t>(k)] > 7) {
      out.Error(file, line,
                std::string("the ") + kFieldNames[k] + " " +
                    std::to_string(v[static_cast<std::size_t>(k)]) +
                    " is no background colour (0 to 7)");
    }
  }
  for (auto [fg, bg, what] : {std::tuple{1, 2, "border"}, std::tuple{3, 4, "board"}}) {
    const int f = v[static_cast<std::size_t>(fg)];
    const int b = v[static_cast<std::size_t>(bg)];
    if (f > 31 || b > 7) continue;
    if (f >= 16) {
      out.Warning(file, line, std::string("the ") + what + " colour blinks");
    }
    if (!Readable(f, b)) {
      out.Warning(file, line,
                  std::string("the ") + what + " colours " + std::to_string(f) + " on " +
                      std::to_string(b) +
                      " are too close in brightness to read, in colour or on a monochrome "
                      "screen");
    }
  }
}

// The background mode and the pattern or picture it names.
void CheckBackground(const std::string& theme, int mode, int line, const std::string& file,
                     const ArtFile* art, Findings& out) {
  const ThemeColours t = DecodeTheme(theme);
  if (mode == 1 && t.background.empty()) {
    out.Warning(file, line, "background mode 1 (text pattern) without a pattern draws nothing");
  }
  if (mode != 2) return;
  if (t.background.empty()) {
    out.Warning(file, line, "background mode 2 (picture) without a background name draws nothing");
  } else if (art) {
    const ArtSection* s = art->Find("[BACKGROUND=" + t.background + "]");
    if (!s) {
      out.Error(file, line,
                "the background " + t.background +
                    " is not in the art file ([BACKGROUND=" + t.background + "] is missing)");
    } else if (s->lines.empty()) {
      out.Warning(file, line, "the background " + t.background + " has no lines");
    }
  }
}

}  // namespace

void CheckTheme(const std::string& theme, int line, const std::string& file, const ArtFile* art,
                Findings& out) {
  if (theme.size() < 14) {
    out.Error(file, line,
              "the theme \"" + theme +
                  "\" is shorter than 14 characters; the game would use the default theme "
                  "instead");
    return;
  }
  std::array<int, 8> v{};
  bool fields_ok = true;
  for (int k = 1; k <= 7; ++k) {
    const std::string f = theme.substr(static_cast<std::size_t>(2 * k - 2), 2);
    const bool two_digits = f[0] >= '0' && f[0] <= '9' && f[1] >= '0' && f[1] <= '9';
    const bool blank_digit = f[0] == ' ' && f[1] >= '0' && f[1] <= '9';
    if (!two_digits && !blank_digit) {
      out.Error(file, line,
                std::string("theme characters ") + std::to_string(2 * k - 1) + " and " +
                    std::to_string(2 * k) + " (" + kFieldNames[k] + ") read \"" + f +
                    "\"; each colour is two digits");
      fields_ok = false;
      continue;
    }
    v[static_cast<std::size_t>(k)] = blank_digit ? f[1] - '0' : (f[0] - '0') * 10 + (f[1] - '0');
  }
  if (!fields_ok) return;
  CheckColours(v, line, file, out);
  CheckBackground(theme, v[5], line, file, art, out);
}

}  // namespace tavrix::check
