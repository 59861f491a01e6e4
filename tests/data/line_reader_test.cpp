// The line rules: CR, CR LF and lone LF end lines; the last line needs no end;
// NUL bytes and huge lines are read safely; a byte-order mark at the start is read
// past; a raw copy gives back every byte.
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

// A UTF-8 byte-order mark (as some editors write) at the very start is no part of
// the first line, after a jump back to the start as well; anywhere else it is.
TEST(LineReader, AByteOrderMarkAtTheStartIsReadPast) {
  using V = std::vector<std::string>;
  struct Case {
    std::string bytes;
    V lines;
    bool mark;
  } cases[] = {
      {"\xef\xbb\xbf[FREEPLAY]\r\nA", V{"[FREEPLAY]", "A"}, true},
      {"\xef\xbb\xbf", V{""}, true},
      {"\xef\xbb\xbf\xef\xbb\xbfX", V{"\xef\xbb\xbfX"}, true},  // only the first
      {"A\r\n\xef\xbb\xbf"
       "B",
       V{"A",
         "\xef\xbb\xbf"
         "B"},
       false},
      {"\xef\xbbX", V{"\xef\xbbX"}, false},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    dir.Write("F.TXT", c.bytes);
    LineReader file(dir.Path() / "F.TXT");
    auto memory = LineReader::FromText(c.bytes);
    for (LineReader* r : {&file, &memory}) {
      EXPECT_EQ(Lines(*r), c.lines) << ::testing::PrintToString(c.bytes);
      EXPECT_EQ(r->HadMark(), c.mark) << ::testing::PrintToString(c.bytes);
      r->Seek(0);
      EXPECT_EQ(r->ReadLine(), c.lines[0]) << "after Seek(0)";
    }
  }
}

// ReadHead and PassRest give back every byte of every line, its line end as
// stored, up to the longest line a file may hold.
TEST(LineReader, RawLinesGiveBackEveryByte) {
  const std::string bytes = "A\rB\r\n\nC" + std::string(kMaxLineLength - 1, 'x') + "\r\r\nend";
  auto r = LineReader::FromText(bytes);
  std::string copy;
  std::vector<std::string> heads;
  while (!r.AtEnd()) {
    heads.push_back(r.ReadHead(4));
    copy += heads.back();
    r.PassRest([&copy](std::string_view part) { copy += part; });
  }
  EXPECT_EQ(copy, bytes);
  EXPECT_EQ(heads, (std::vector<std::string>{"A", "B", "", "Cxxx", "", "end"}));
  auto dropped = LineReader::FromText("long line\r\nnext");
  EXPECT_EQ(dropped.ReadHead(4), "long");
  EXPECT_TRUE(dropped.PassRest({}));
  EXPECT_EQ(dropped.ReadHead(100), "next");
  EXPECT_FALSE(dropped.PassRest({}));
}

// A line longer than the cap ends the reading after the cap's bytes, whether read
// as lines or copied raw: what follows it is never read, so a file of any size
// without a line end is refused after 64 KiB. A line of the cap's length is read.
TEST(LineReader, ALineBeyondTheCapEndsTheFileThere) {
  const std::string at_cap(kMaxLineLength, 'x');
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;  // as ReadLine gives them
    int error;
  } cases[] = {
      {"a line of the cap's length", "a\r\n" + at_cap + "\r\nEND", {"a", at_cap, "END"}, 0},
      {"one byte more", "a\r\n" + at_cap + "y\r\nEND", {"a", at_cap}, kLineTooLong},
      {"3 MiB without a line end", std::string(3 << 20, 'x'), {at_cap}, kLineTooLong},
      {"3 MiB, then more lines", std::string(3 << 20, 'x') + "\nEND\n", {at_cap}, kLineTooLong},
  };
  for (const auto& c : cases) {
    auto lines = LineReader::FromText(c.bytes);
    EXPECT_EQ(Lines(lines), c.lines) << c.what;
    EXPECT_EQ(lines.Error(), c.error) << c.what;
    EXPECT_EQ(lines.Truncated(), c.error != 0) << c.what;
    EXPECT_LE(lines.Position(), kMaxLineLength + 8) << c.what;
    EXPECT_EQ(lines.ReadLine(), "") << c.what;

    auto raw = LineReader::FromText(c.bytes);
    std::string copy;
    while (!raw.AtEnd()) {
      copy += raw.ReadHead(16);
      raw.PassRest([&copy](std::string_view part) { copy += part; });
    }
    EXPECT_EQ(raw.Error(), c.error) << c.what;
    if (c.error == 0) {
      EXPECT_EQ(copy, c.bytes) << c.what;
    }
    EXPECT_LE(copy.size(), kMaxLineLength + 8) << c.what;
  }
  EXPECT_EQ(ReadErrorText(kLineTooLong), "A line is longer than 64 KiB");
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

// ReadLineView sees each line as ReadLine copies it, its end and the position after
// it too, from a file and from memory: across the file's reads (a line end split
// between two, a "\r" last in one), a line cut for its length and the table's ends.
TEST(LineReader, LineViewsReadAsLineCopies) {
  const std::size_t read = 1 << 16;  // what the reader takes from a file at a time
  const std::string cases[] = {
      "",
      "A\r\nB",
      "A\n\rB\r\r\nC\r",
      std::string("A\0B\r\n\0", 6),
      std::string(read - 1, 'a') + "\r\nB",
      std::string(read - 1, 'a') + "\rB\r\n",
      std::string(read - 1, 'a') + "\nB",
      std::string(read - 2, 'a') + "\r\nB",
      std::string(read + 10, 'a') + "\r\nB",
      std::string(kMaxLineLength + 5, 'x') + "\r\nEND",
      std::string(kMaxLineLength, 'x') + "\nEND",
  };
  testing::TempDir dir;
  for (const std::string& bytes : cases) {
    dir.Write("F.TXT", bytes);
    LineReader copies(dir.Path() / "F.TXT");
    LineReader views(dir.Path() / "F.TXT");
    auto memory = LineReader::FromText(bytes);
    const std::string shown = ::testing::PrintToString(bytes.substr(0, 20)) + " (" +
                              std::to_string(bytes.size()) + " bytes)";
    int line = 0;
    do {
      const std::string want = copies.ReadLine();
      EXPECT_EQ(std::string(views.ReadLineView()), want) << shown << " line " << line;
      EXPECT_EQ(std::string(memory.ReadLineView()), want) << shown << " line " << line;
      EXPECT_EQ(views.Position(), copies.Position()) << shown << " line " << line;
      EXPECT_EQ(memory.Position(), copies.Position()) << shown << " line " << line;
      EXPECT_EQ(views.Truncated(), copies.Truncated()) << shown << " line " << line;
      EXPECT_EQ(views.AtEnd(), copies.AtEnd()) << shown << " line " << line;
      EXPECT_EQ(memory.AtEnd(), copies.AtEnd()) << shown << " line " << line;
      ++line;
    } while (!copies.AtEnd());
  }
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
