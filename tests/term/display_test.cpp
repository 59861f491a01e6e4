// What a terminal is shown: the colour choice (--mono, --plain, NO_COLOR and the
// terminal's colours) and the stand-ins for the glyphs without UTF-8.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "term/cp437.h"
#include "term/display_choice.h"

namespace tavrix {
namespace {

TEST(DisplayChoice, OptionsAndNoColorAgainstWhatTheTerminalCanShow) {
  const ColourAbility sixteen{true, 256, 65536}, eight{true, 8, 64}, none{false, 0, 0};
  const ColourAbility few_pairs{true, 8, 32};
  struct Case {
    bool mono, plain;
    const char* no_color;
    ColourAbility terminal;
    ColourMode mode;
    bool plain_out;
  } cases[] = {
      {false, false, nullptr, sixteen, ColourMode::kSixteen, false},
      {false, false, nullptr, eight, ColourMode::kEight, false},
      {false, false, nullptr, none, ColourMode::kMono, false},
      {false, false, nullptr, few_pairs, ColourMode::kMono, false},
      // NO_COLOR set and not empty, whatever its value, is --mono; empty is unset.
      {false, false, "1", sixteen, ColourMode::kMono, false},
      {false, false, "0", eight, ColourMode::kMono, false},
      {false, false, "", sixteen, ColourMode::kSixteen, false},
      {true, false, nullptr, sixteen, ColourMode::kMono, false},
      {true, false, "", eight, ColourMode::kMono, false},
      // --plain leaves the colours alone.
      {false, true, nullptr, sixteen, ColourMode::kSixteen, true},
      {false, true, "yes", sixteen, ColourMode::kMono, true},
      {true, true, nullptr, none, ColourMode::kMono, true},
  };
  for (const Case& c : cases) {
    const DisplayOptions d = ChooseDisplay(c.mono, c.plain, c.no_color);
    const std::string what = std::string("mono ") + (c.mono ? "on" : "off") + ", plain " +
                             (c.plain ? "on" : "off") + ", NO_COLOR " +
                             (c.no_color ? "'" + std::string(c.no_color) + "'" : "unset") +
                             ", colours " + std::to_string(c.terminal.colours);
    EXPECT_EQ(ChooseColourMode(d, c.terminal), c.mode) << what;
    EXPECT_EQ(d.plain, c.plain_out) << what;
    EXPECT_EQ(d.mono, c.mono || (c.no_color != nullptr && *c.no_color != '\0')) << what;
  }
}

// Every glyph the screens draw, with the plain stand-in and the terminal
// line-drawing name it is shown by without UTF-8. None may read as a letter or a
// digit: a board of covered cells must not look like a row of O's beside a wheel
// with an O.
TEST(Cp437, TheGamesGlyphsNeverStandInAsLettersOrDigits) {
  struct Glyph {
    int code;
    const char* where;
    char plain;
    char line_drawing;
  } glyphs[] = {
      {179, "single vertical line (boxes, board bars, strip)", '|', 'x'},
      {196, "single horizontal line", '-', 'q'},
      {218, "single corner top left", '+', 'l'},
      {191, "single corner top right", '+', 'k'},
      {192, "single corner bottom left", '+', 'm'},
      {217, "single corner bottom right (also the Enter key's hook)", '+', 'j'},
      {194, "single tee down (strip, board junctions)", '+', 'w'},
      {193, "single tee up", '+', 'v'},
      {195, "single tee right", '+', 't'},
      {180, "single tee left", '+', 'u'},
      {197, "single crossing (board junctions)", '+', 'n'},
      {186, "double vertical line (frames)", '|', 'x'},
      {205, "double horizontal line (frames, list rules)", '-', 'q'},
      {201, "double corner top left", '+', 'l'},
      {187, "double corner top right", '+', 'k'},
      {200, "double corner bottom left", '+', 'm'},
      {188, "double corner bottom right", '+', 'j'},
      {203, "double tee down (play frame)", '+', 'w'},
      {202, "double tee up", '+', 'v'},
      {204, "double tee right", '+', 't'},
      {185, "double tee left", '+', 'u'},
      {4, "covered board cell", '@', '`'},
      {176, "board junction that fits no rule; viewer track thumb", ':', 'h'},
      {178, "viewer track", '#', 'a'},
      {220, "wheel edge, banner rule", '_', 0},
      {223, "wheel edge", '~', 0},
      {16, "menu marker", '>', '+'},
      {17, "list key label", '<', ','},
      {18, "list key label (up and down)", '|', 0},
      {24, "key label arrow up", '^', '-'},
      {25, "key label arrow down", '_', '.'},
      {26, "key label arrow right", '>', '+'},
      {27, "key label arrow left", '<', ','},
      {254, "list title marks", '#', '~'},
      {3, "the heart of the new-player form", '*', 0},
  };
  for (const Glyph& g : glyphs) {
    const auto code = static_cast<std::uint8_t>(g.code);
    const char plain = Cp437ToAscii(code);
    EXPECT_EQ(plain, g.plain) << g.code << " " << g.where;
    EXPECT_EQ(Cp437LineDrawingName(code), g.line_drawing) << g.code << " " << g.where;
    EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(plain)) &&
                !std::isalnum(static_cast<unsigned char>(plain)))
        << g.code << " " << g.where << " stands in as '" << plain << "'";
  }
}

// Over the whole code page (player names may hold most of it): a letter or digit
// stands in only for itself or for an accented Latin letter.
TEST(Cp437, OnlyLettersStandInAsLetters) {
  const auto latin_letter = [](int code) {
    return (code >= 128 && code <= 154) || (code >= 160 && code <= 165) || code == 225;
  };
  for (int code = 0; code < 256; ++code) {
    const auto a = static_cast<unsigned char>(Cp437ToAscii(static_cast<std::uint8_t>(code)));
    if (!std::isalnum(a)) continue;
    const bool itself = code < 128 && a == code;
    EXPECT_TRUE(itself || (latin_letter(code) && std::isalpha(a)))
        << code << " stands in as '" << a << "'";
  }
}

}  // namespace
}  // namespace tavrix
