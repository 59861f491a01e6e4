// The line rules: CR, CR LF and lone LF end lines; the last line needs no end;
// NUL bytes and huge lines are read safely.
#include "data/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "data_test_util.h"

namespace tavrix {
namespace {

// Reads all lines the way every loader does: a line first, then the end test.
std::vector<std::string> Lines(LineReader& r) {
  std::vector<std::string> lines;
  do {
    lines.push_back(r.ReadLine());
  } while (!r.AtEnd());
  return lines;
}

TEST(LineReader, TableOfLineEnds) {
  using V = std::vector<std::string>;
  struct Case {
    std::string bytes;
    V lines;
  } cases[] = {
      {"", V{""}},
      {"A", V{"A"}},
      {"A\r\n", V{"A"}},
      {"A\r\nB", V{"A", "B"}},
      {"A\rB", V{"A", "B"}},
      {"A\nB\n", V{"A", "B"}},
      {"A\n\rB", V{"A", "", "B"}},
      {"A\r\r\nB", V{"A", "", "B"}},
      {"A\r\n\r\n", V{"A", ""}},
      {"\r\n", V{""}},
      {"\r", V{""}},
      {std::string("A\0B\r\n\0", 6), V{std::string("A\0B", 3), std::string(1, '\0')}},
      {"\xff\xfe\x1b[2J\r\n", V{"\xff\xfe\x1b[2J"}},
  };
  for (const auto& c : cases) {
    auto r = LineReader::FromText(c.bytes);
    EXPECT_EQ(Lines(r), c.lines) << ::testing::PrintToString(c.bytes);
  }
}

TEST(LineReader, HugeLineIsCutAndTheNextLineStillReads) {
  std::string bytes(3 << 20, 'x');
  bytes += "\r\nEND";
  auto r = LineReader::FromText(bytes);
  EXPECT_EQ(r.ReadLine().size(), kMaxLineLength);
  EXPECT_EQ(r.ReadLine(), "END");
  EXPECT_TRUE(r.AtEnd());
}

TEST(LineReader, FileMatchesMemoryAcrossBufferBoundaries) {
  testing::TempDir dir;
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += "line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
  dir.Write("F.TXT", bytes);
  LineReader file(dir.Path() / "F.TXT");
  auto memory = LineReader::FromText(bytes);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(Lines(file), Lines(memory));
  EXPECT_EQ(file.Error(), 0);
}

TEST(LineReader, PositionAndSeek) {
  testing::TempDir dir;
  dir.Write("F.TXT", "one\r\ntwo\r\nthree");
  LineReader file(dir.Path() / "F.TXT");
  file.ReadLine();
  const auto at = file.Position();
  EXPECT_EQ(at, 5u);
  EXPECT_EQ(file.ReadLine(), "two");
  EXPECT_EQ(file.ReadLine(), "three");
  file.Seek(at);
  EXPECT_EQ(file.ReadLine(), "two");
}

TEST(LineReader, MissingFileAndFolderReadAsEnd) {
  testing::TempDir dir;
  LineReader missing(dir.Path() / "NONE.DAT");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_TRUE(missing.AtEnd());
  EXPECT_EQ(missing.ReadLine(), "");
  LineReader folder(dir.Path());
  EXPECT_FALSE(folder.IsOpen());
  EXPECT_EQ(folder.ReadLine(), "");
  EXPECT_TRUE(folder.AtEnd());
  EXPECT_EQ(folder.Error(), EISDIR);
}

}  // namespace
}  // namespace tavrix
