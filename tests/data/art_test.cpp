// Art sections: finding a section, its end, and drawing solid or over blanks.
#include "data/art.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/draw.h"
#include "data_test_util.h"

namespace tavrix {
namespace {

using testing::CrLf;
using testing::Items;
using V = std::vector<std::string>;

ArtLines Read(const std::string& text, std::string_view tag) {
  auto file = LineReader::FromText(text);
  return ReadArtSection(file, tag);
}

TEST(LoadArtSection, FixtureSections) {
  testing::TempDir dir;
  testing::CopyFixtures(dir, {"GRAPHICS.DAT"});
  DataDir data(dir.Path());
  EXPECT_EQ(Items(LoadArtSection(data, "[TAVRIX=STAR]")), (V{"  *  ", " *** ", "  *  "}));
  EXPECT_EQ(Items(LoadArtSection(data, "[BACKGROUND=DOTS]")), (V{"abcdefghij", "          "}));
  // Without its closing tag a section runs to the end of the file.
  EXPECT_EQ(Items(LoadArtSection(data, "[TAVRIX=OPEN]")), (V{"runs", "to the end"}));
  EXPECT_EQ(LoadArtSection(data, "[TAVRIX=TEDDY]").Count(), 0);
  EXPECT_EQ(LoadArtSection(data, "[tavrix=star]").Count(), 0);  // tags match exactly
  EXPECT_EQ(LoadArtSection(data, "").Count(), 0);
}

TEST(LoadArtSection, MissingFileGivesNoPicture) {
  testing::TempDir dir;
  EXPECT_EQ(LoadArtSection(DataDir(dir.Path()), "[TAVRIX=STAR]").Count(), 0);
}

TEST(LoadArtSection, EdgesOfTheFile) {
  struct Case {
    std::string file;
    V lines;
  } cases[] = {
      {"[T=A]", V{}},                             // tag on the last line
      {"[T=A]\r\n", V{}},                         // the same with a line end
      {"[T=A]\r\nx\r\n[/T=A]", V{"x"}},           // closer ends the file
      {"[T=A]\r\nx\r\n[/T=A]\r\ny", V{"x"}},      // lines after are not read
      {"[T=A]\r\n\r\n[/T=A]", V{""}},             // a blank art line
      {"[T=A]\r\nlast", V{"last"}},               // last line without closer
      {"[T=B]\r\n[T=A]\r\nz\r\n[/T=A]", V{"z"}},  // other tags are lines
      {" [T=A]\r\nz", V{}},                       // blanks count
      {"[T=A]\nlf\n[/T=A]\n", V{"lf"}},           // Linux line ends
      {std::string("[T=A]\r\n\0\x01\x1b\r\n", 11), V{std::string("\0\x01\x1b", 3)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Items(Read(c.file, "[T=A]")), c.lines) << ::testing::PrintToString(c.file);
  }
}

TEST(LoadArtSection, LongSectionsLoadWhole) {
  std::string text = "[T=A]\r\n";
  for (int i = 0; i < 3000; ++i) text += "line\r\n";
  EXPECT_EQ(Read(text, "[T=A]").Count(), 3000);
}

ArtLines Art(V lines) {
  ArtLines art;
  for (auto& l : lines) art.Append(std::move(l));
  return art;
}

TEST(DrawArt, OpaqueWritesBlanksOverText) {
  Console con;
  con.MoveTo(5, 1);
  con.Write(std::string(80, '#'));
  con.SetColour(10, 0);
  DrawArt(con, Art({"a b", "cd"}), 3, 5, ArtMode::kOpaque);
  EXPECT_EQ(testing::Cells(con, 5, 1, 6), "##a b#");
  EXPECT_EQ(testing::Cells(con, 6, 1, 6), "  cd  ");
  EXPECT_EQ(con.At(5, 4).fg, 10);
}

TEST(DrawArt, OpaqueFollowsTheFitRule) {
  Console con;
  DrawArt(con, Art({std::string(10, 'x')}), 75, 3, ArtMode::kOpaque);
  EXPECT_EQ(testing::Cells(con, 3, 75, 80), "      ");
  EXPECT_EQ(testing::Cells(con, 4, 1, 10), std::string(10, 'x'));
}

TEST(DrawArt, OverBlanksOnlyFillsTheGapsByScreenColumn) {
  Console con;
  con.MoveTo(2, 4);
  con.Write("AB");  // columns 4 and 5
  con.MoveTo(2, 9);
  con.Write("C");  // column 9
  DrawArt(con, Art({"0123456789abcdef"}), 2, 2, ArtMode::kOverBlanks);
  // Screen column c shows the line's c-th character; the line's first character
  // would fall on column 1, left of the drawing column, and never shows.
  EXPECT_EQ(testing::Cells(con, 2, 1, 18), " 12AB567C9abcdef  ");
}

TEST(DrawArt, OverBlanksLineOfBlanksChangesNoCharacter) {
  Console con;
  con.MoveTo(7, 10);
  con.Write("text here");
  const std::string before = testing::Row(con, 7);
  DrawArt(con, Art({std::string(40, ' ')}), 2, 7, ArtMode::kOverBlanks);
  EXPECT_EQ(testing::Row(con, 7), before);
}

TEST(DrawArt, OverBlanksStopsAtColumnEighty) {
  Console con;
  con.MoveTo(3, 78);
  con.Write("Z");
  DrawArt(con, Art({std::string(200, 'q')}), 70, 3, ArtMode::kOverBlanks);
  EXPECT_EQ(testing::Cells(con, 3, 69, 80), " qqqqqqqqZqq");
  EXPECT_EQ(testing::Row(con, 4), std::string(80, ' '));
}

TEST(DrawArt, RowsAdvanceAndNothingShowsBelowTheGrid) {
  Console con;
  ArtLines art;
  for (int i = 0; i < 40; ++i) art.Append("row" + std::to_string(i));
  DrawArt(con, art, 1, 20, ArtMode::kOpaque);
  EXPECT_EQ(testing::Cells(con, 20, 1, 4), "row0");
  EXPECT_EQ(testing::Cells(con, 25, 1, 4), "row5");
  DrawArt(con, art, 1, 24, ArtMode::kOverBlanks);
  EXPECT_EQ(testing::Cells(con, 1, 1, 4), "    ");
  DrawArt(con, ArtLines{}, 1, 1, ArtMode::kOpaque);  // discarded art draws nothing
  EXPECT_EQ(testing::Cells(con, 1, 1, 4), "    ");
}

TEST(DrawArt, ColumnsOffTheGrid) {
  Console con;
  DrawArt(con, Art({"abcdef"}), -3, 1, ArtMode::kOverBlanks);
  EXPECT_EQ(testing::Cells(con, 1, 1, 8), "abc     ");  // columns -3 to 3 are scanned
  DrawArt(con, Art({"abcdef"}), 90, 2, ArtMode::kOverBlanks);
  EXPECT_EQ(testing::Row(con, 2), std::string(80, ' '));
}

}  // namespace
}  // namespace tavrix
