// Without UTF-8 a covered board cell must not look like its surroundings: its
// stand-in differs from every stand-in a background of the shipped GRAPHICS.DAT,
// the frames or the board's lines show on the play screen, in plain ASCII and in
// a terminal's line-drawing set.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "console/glyphs.h"
#include "data/line_reader.h"
#include "term/cp437.h"

namespace tavrix {
namespace {

const std::filesystem::path kGraphics =
    std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets" / "GRAPHICS.DAT";

// Every background section of the file: its name and the codes its lines hold.
std::map<std::string, std::set<std::uint8_t>> Backgrounds() {
  std::map<std::string, std::set<std::uint8_t>> sections;
  LineReader file(kGraphics);
  std::string open;  // the closing tag of the section being read
  std::set<std::uint8_t>* codes = nullptr;
  do {
    const std::string line = file.ReadLine();
    if (codes != nullptr) {
      if (line == open) {
        codes = nullptr;
        continue;
      }
      for (char c : line) codes->insert(static_cast<std::uint8_t>(c));
    } else if (line.rfind("[BACKGROUND=", 0) == 0 && line.back() == ']') {
      codes = &sections[line.substr(12, line.size() - 13)];
      open = "[/" + line.substr(1);
    }
  } while (!file.AtEnd());
  return sections;
}

// A code as a terminal without UTF-8 shows it, plain or from its line-drawing set.
struct Shown {
  char plain;
  char line_drawing;
};
Shown ShownAs(std::uint8_t code) { return {Cp437ToAscii(code), Cp437LineDrawingName(code)}; }

void ExpectApart(std::uint8_t code, const std::string& where) {
  const Shown covered = ShownAs(glyph::kDiamond);
  const Shown other = ShownAs(code);
  if (code == ' ') return;
  EXPECT_NE(other.plain, covered.plain) << where << ": code " << int{code};
  if (other.line_drawing != 0) {
    EXPECT_NE(other.line_drawing, covered.line_drawing) << where << ": code " << int{code};
  }
}

TEST(CoveredCell, StandsApartFromEveryShippedBackground) {
  const auto backgrounds = Backgrounds();
  // The backgrounds the shipped puzzles use (the daily puzzle's STARS among them).
  for (const char* name : {"BRICKS", "WAVES", "STARS", "LEAVES", "WEAVE"}) {
    ASSERT_TRUE(backgrounds.contains(name)) << name;
    EXPECT_GT(backgrounds.at(name).size(), 1u) << name << " holds only blanks";
  }
  for (const auto& [name, codes] : backgrounds) {
    for (std::uint8_t code : codes) ExpectApart(code, "background " + name);
  }
}

TEST(CoveredCell, StandsApartFromTheFramesTheBoardAndTheWheel) {
  struct Case {
    std::uint8_t code;
    const char* where;
  } cases[] = {
      {glyph::kDoubleVertical, "screen frame"},
      {glyph::kDoubleHorizontal, "screen frame"},
      {201, "screen frame corner"},
      {203, "play frame tee"},
      {202, "play frame tee"},
      {204, "play frame tee"},
      {185, "play frame tee"},
      {glyph::kSingleVertical, "board cell side, strip"},
      {glyph::kSingleHorizontal, "board cell edge, strip"},
      {197, "board junction"},
      {194, "board junction, strip"},
      {193, "board junction, strip"},
      {195, "board junction"},
      {180, "board junction"},
      {176, "board junction that fits no rule"},
      {220, "wheel edge"},
      {223, "wheel edge"},
  };
  for (const Case& c : cases) ExpectApart(c.code, c.where);
}

}  // namespace
}  // namespace tavrix
