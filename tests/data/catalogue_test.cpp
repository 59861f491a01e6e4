// The catalogue: sections in any order, progress texts, collections, puzzle blocks
// and the prefix rule, on the fixture catalogue and small inline files.
#include "data/catalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "data/loaded_puzzle.h"
#include "data_test_util.h"

namespace tavrix {
namespace {

using testing::CrLf;
using testing::Items;
using V = std::vector<std::string>;

// Progress texts written on one row of con, as the title screen shows them.
CatalogueProgress ProgressOn(Console& con, int row) {
  // The returned callback holds con by reference and row by value, so the console must outlive the
  // load that calls it.
  return [&con, row](CatalogueStep step, std::string_view text) {
    // A section mark starts ten columns to the right of the other texts, inside the span that
    // "Load puzzles:n/m" covers. The two kinds can therefore overwrite each other, and the order
    // of the calls shows on screen.
    con.MoveTo(row, step == CatalogueStep::kSection ? 41 : 31);
    con.Write(text);
  };
}

PuzzleRef Free(int n) { return PuzzleRef::FreePlay(n); }
// The position in the collection is fixed at 1. The tests that use this helper look at the block
// found through the puzzle number, not at the place in the collection.
PuzzleRef InCollection(int c, int puzzle) { return PuzzleRef::InCollection(c, 1, puzzle); }

// The word lines ref's block gives, read as loading reads them.
V LinesOf(const Catalogue& cat, const DataDir& data, const PuzzleRef& ref) {
  const auto text = ReadPuzzleText(cat, data, ref, cat.puzzle_theme);
  // A block that isn't found and a block without word lines both come back as an empty list, so
  // tests that must tell them apart check the result of LoadPuzzle instead.
  return text ? Items(text->lines) : V{};
}

Catalogue LoadText(const std::string& text) {
  Catalogue cat;
  auto file = LineReader::FromText(text);
  LoadCatalogue(cat, file);
  return cat;
}

class FixtureCatalogue : public ::testing::Test {
 protected:
  // The catalogue has to be copied into the directory before the reader opens it. A failed ASSERT
  // here also keeps the test body from running on an empty catalogue.
  void SetUp() override {
    testing::CopyFixtures(dir_, {"TXPUZ.DAT"});
    LineReader file(data_.Find(kCatalogueFile));
    ASSERT_TRUE(file.IsOpen());
    con_.MoveTo(17, 1);
    LoadCatalogue(cat_, file, ProgressOn(con_, 17));
  }
  testing::TempDir dir_;
  // Built from dir_.Path(), so dir_ must stay declared above it: members are initialised in the
  // order of declaration.
  DataDir data_{dir_.Path()};
  Console con_;
  Catalogue cat_;
};

TEST_F(FixtureCatalogue, TablesFromSectionsInAnyOrder) {
  // The blank line keeps its place as entry 2, which makes DOG number 3. The tests below rely on
  // that numbering when they ask for Free(2) and Free(3).
  EXPECT_EQ(Items(cat_.free_play_list), (V{"CATS", "", "DOG"}));
  EXPECT_EQ(Items(cat_.collection_list), (V{"{Starter|first collection|x", "{Big|second"}));
  // "ab" (two characters) is not counted; "abc" without a bar is.
  EXPECT_EQ(Items(cat_.collection_sizes), (V{"3", "1"}));
  // A header is kept up to its sixth field and closed with a brace, and what follows goes to
  // puzzle_counts at the same index. The two tables must stay the same length for that pairing to
  // hold.
  EXPECT_EQ(Items(cat_.puzzle_headers),
            (V{"{CATS|1|x|120|5|y}", "{DOG|2|x|0|0|y}", "{CAT|3|x|60|3|y}", "{EMPTY|1|x|0|0|y}"}));
  EXPECT_EQ(Items(cat_.puzzle_counts), (V{"3|2|1|extra|more", "4|1", "2|0|0", "0|0"}));
  // Lists count from 1. Index 0 and the index after the third entry both read as an empty string
  // rather than failing.
  EXPECT_EQ(cat_.free_play_list[0], "");
  EXPECT_EQ(cat_.free_play_list[4], "");
}

TEST_F(FixtureCatalogue, ProgressOnTheCursorRow) {
  // The text is 16 characters long and fills columns 31 to 46 exactly. A section mark written
  // after it at column 41 would replace its "es:" and fail this check.
  EXPECT_EQ(testing::Cells(con_, 17, 31, 46), "Load puzzles:4/4");
  EXPECT_EQ(testing::Cells(con_, 16, 1, 80), std::string(80, ' '));
  EXPECT_EQ(testing::Cells(con_, 18, 1, 80), std::string(80, ' '));
}

TEST_F(FixtureCatalogue, CollectionLoadsLinesWithABar) {
  // The recorded size of this collection is 3 because "abc" counts there, but loading wants a bar
  // in the line, so two entries come back. Size and loaded count may differ.
  EXPECT_EQ(Items(LoadCollection(cat_, data_, 1)), (V{"CATS|1", "DOG|2"}));
  EXPECT_EQ(Items(LoadCollection(cat_, data_, 2)), (V{"CAT|1"}));
  // The fixture has collections 1 and 2, so these are the number below the range, the one above it
  // and a negative one.
  for (int c : {0, 3, -1}) EXPECT_EQ(LoadCollection(cat_, data_, c).Count(), 0) << c;
}

TEST_F(FixtureCatalogue, FreePlayPuzzleBlock) {
  // LoadPuzzle also stores the block's theme in the catalogue, which is why the theme is checked
  // after each load and before the next one replaces it.
  EXPECT_TRUE(LoadPuzzle(cat_, data_, Free(1)));
  EXPECT_EQ(cat_.puzzle_theme, "15000700020007BRICKS");
  EXPECT_EQ(LinesOf(cat_, data_, Free(1)), (V{"CATS|1,1|1", "ACTS|2,1|1"}));
  EXPECT_TRUE(LoadPuzzle(cat_, data_, Free(3)));
  EXPECT_EQ(cat_.puzzle_theme, "07000700000000");
  EXPECT_EQ(LinesOf(cat_, data_, Free(3)), (V{"DOG|1,1|1", "GOD|1,2|2"}));
}

TEST_F(FixtureCatalogue, PrefixRuleFindsTheEarlierLongerName) {
  // CAT is puzzle 3, but "{CATS|" stands first and begins with "{CAT": its block is
  // read, on to the first "{/CAT}".
  const auto text = ReadPuzzleText(cat_, data_, InCollection(2, 3), "");
  // A fatal check, since the lines below dereference the result.
  ASSERT_TRUE(text);
  EXPECT_EQ(Items(text->collection), (V{"CAT|1"}));
  EXPECT_EQ(text->theme, "15000700020007BRICKS");
  const V lines = Items(text->lines);
  // Guards lines[2] and back() below against a list that is too short.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "CATS|1,1|1");
  // The closer is compared with its brace, so "{/CATS}" does not end the block of CAT. It is taken
  // as a line, and reading runs on into CAT's own block.
  EXPECT_EQ(lines[2], "{/CATS}");
  // The last line comes from the second block, which shows that reading stopped at "{/CAT}" and
  // not earlier.
  EXPECT_EQ(lines.back(), "ACT|1,2|2");
}

TEST(Catalogue, PrefixRuleInTheOtherOrderLoadsBoth) {
  testing::TempDir dir;
  // With CAT first, "{CAT" meets its own header, and "{CATS" does not match "{CAT|", so each name
  // reaches its own block. The theme is the third line after the header, here T1 or T2.
  dir.Write("txpuz.dat",
            CrLf({"[PUZZLES]", "{CAT|1|x|0|0|y|1|0", "a", "b", "T1", "CAT|1,1|1", "{/CAT}",
                  "{CATS|1|x|0|0|y|1|0", "a", "b", "T2", "CATS|1,1|1", "{/CATS}", "[/PUZZLES]"}));
  DataDir data(dir.Path());
  Catalogue cat;
  // The name lists are filled by hand and no headers are loaded: a free-play number leads to a
  // name, and the block is then searched for in the file by that name.
  cat.free_play_list.Append("CAT");
  cat.free_play_list.Append("CATS");
  EXPECT_TRUE(LoadPuzzle(cat, data, Free(1)));
  EXPECT_EQ(cat.puzzle_theme, "T1");
  EXPECT_EQ(LinesOf(cat, data, Free(1)), (V{"CAT|1,1|1"}));
  EXPECT_TRUE(LoadPuzzle(cat, data, Free(2)));
  EXPECT_EQ(cat.puzzle_theme, "T2");
  EXPECT_EQ(LinesOf(cat, data, Free(2)), (V{"CATS|1,1|1"}));
}

TEST_F(FixtureCatalogue, NotFoundAndShortBlocksKeepTheTheme) {
  // Puts a known theme in the catalogue first. Without it the checks below could not tell a kept
  // theme from one that was never set.
  ASSERT_TRUE(LoadPuzzle(cat_, data_, Free(1)));
  // The blank free-play entry finds nothing; the theme stays.
  EXPECT_FALSE(LoadPuzzle(cat_, data_, Free(2)));
  EXPECT_EQ(cat_.puzzle_theme, "15000700020007BRICKS");
  // EMPTY has no third line: found, no words, theme as before.
  const auto empty = LoadPuzzle(cat_, data_, InCollection(1, 4));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->words.words.empty());
  EXPECT_EQ(cat_.puzzle_theme, "15000700020007BRICKS");
  // The loaded puzzle takes over the kept theme as well. In "15000700020007BRICKS" the background
  // name is what follows the first 14 characters.
  EXPECT_EQ(empty->theme.background, "BRICKS");
  // There are three free-play entries, so 99 lies past the end. The next line asks for puzzle 0,
  // below the first number.
  EXPECT_FALSE(LoadPuzzle(cat_, data_, Free(99)));
  EXPECT_FALSE(LoadPuzzle(cat_, data_, InCollection(1, 0)));
}

TEST(Catalogue, MissingFileLoadsNothing) {
  testing::TempDir dir;
  DataDir data(dir.Path());
  Catalogue cat;
  cat.free_play_list.Append("CAT");
  cat.collection_list.Append("{C|x");
  // A marker value: after both failed loads it must still be there, so a missing file may not
  // clear the theme.
  cat.puzzle_theme = "keep";
  EXPECT_FALSE(LoadPuzzle(cat, data, Free(1)));
  EXPECT_EQ(LoadCollection(cat, data, 1).Count(), 0);
  EXPECT_EQ(cat.puzzle_theme, "keep");
}

TEST(Catalogue, ProgressMarksAndTotalWithoutCountLine) {
  struct Case {
    std::string file;
    std::string at31;  // columns 31 to 50 of row 9
  } cases[] = {
      {CrLf({"[FREEPLAY]", "A", "[/FREEPLAY]"}), "          DAT       "},
      {CrLf({"[COLLECTIONS]", "[/COLLECTIONS]"}), "          COL       "},
      {CrLf({"[PUZZLES]", "{A|1|x|0|0|y|1|0", "[/PUZZLES]"}), "Load puzzles:1/0    "},
      {CrLf({"[PUZZLES]", "{A|1|x|0|0|y|1|0", "#7", "{B|1|x|0|0|y|1|0"}), "Load puzzles:2/7    "},
      // The total by the one number rule: held within 32 bits, then cut at column 50.
      {CrLf({"[PUZZLES]", "#99999999999999999999", "{A|1"}), "Load puzzles:1/21474"},
      {CrLf({"[PUZZLES]", "#-99999999999999999999", "{A|1"}), "Load puzzles:1/-2147"},
      {CrLf({"[PUZZLES]", "# +12.5x", "{A|1"}), "Load puzzles:1/12   "},
  };
  for (const auto& c : cases) {
    Catalogue cat;
    // A new console for each case, because a shorter text would leave the tail of a longer one on
    // the row. The expected strings include the blanks after the text for the same reason.
    Console con;
    con.MoveTo(9, 1);
    auto file = LineReader::FromText(c.file);
    LoadCatalogue(cat, file, ProgressOn(con, 9));
    // The window is 20 columns wide and "Load puzzles:1/" takes 15, so five characters of the
    // total show. 2147483647 appears as "21474".
    EXPECT_EQ(testing::Cells(con, 9, 31, 50), c.at31) << c.file;
  }
}

TEST(Catalogue, HeaderFieldsAndOddLines) {
  const Catalogue cat = LoadText(CrLf({
      "[PUZZLES]",
      "{SEVEN|1|x|30|2|y|5|1",  // seven bars: no bag words field
      "{SHORT|1|x",             // fewer than six bars: kept whole, no counts
      "{BARE",                  // no bar at all: the same
      "{",                      // one character: ignored
      "#",                      // count line without a number: total 0
      "{/SEVEN}", "plain text", "[/PUZZLES]",
      "{OUTSIDE|1|x|0|0|y|1",  // outside every section: ignored
  }));
  EXPECT_EQ(Items(cat.puzzle_headers), (V{"{SEVEN|1|x|30|2|y}", "{SHORT|1|x}", "{BARE}"}));
  // SEVEN keeps "5|1", the part after its sixth bar. The two short headers still add empty
  // entries, so that index 3 means BARE in both tables.
  EXPECT_EQ(Items(cat.puzzle_counts), (V{"5|1", "", ""}));
}

TEST(Catalogue, CollectionSizesFollowTheCloser) {
  const Catalogue cat = LoadText(CrLf({
      "[COLLECTIONS]",
      "{/Orphan}",  // a closer before any header belongs to no collection
      "{A|x",
      "P1|1",
      "{B|x",  // A has no closer: its size stays empty
      "P2|1",
      "P3|1",
      "{/B}",
      "P4|1",
      "{/B}",  // a second closer counts on from the same header
      "{C|x",
      "P5|1",
      "{/A}",  // another collection's closer closes the current one all the same
      "P6|1",
  }));
  EXPECT_EQ(Items(cat.collection_list), (V{"{A|x", "{B|x", "{C|x"}));
  // The size is written when a closer comes. B has 2 at its first closer and 3 at the second,
  // after P4. C gets 1 at "{/A}", and P6 has no closer after it, so it is never written. P1 is not
  // carried over into B, because a header starts the count again.
  EXPECT_EQ(Items(cat.collection_sizes), (V{"", "3", "1"}));
}

TEST(Catalogue, CollectionPuzzlesRunToTheirOwnCloser) {
  struct Case {
    std::string header;
    V file;
    V puzzles;
  } cases[] = {
      {"{A|x", {"{A|x", "P1|1", "{/B}", "P2|1", "{/A}", "P3|1"}, {"P1|1", "P2|1"}},
      {"{Solo", {"{Solo", "P1|1", "{/Solo}", "P2|1"}, {"P1|1"}},  // a header without a bar
      {"{A|x", {"{A|xy", "P1|1", "{A|x", "P2|1"}, {"P2|1"}},      // the header as a whole
  };
  for (const auto& c : cases) {
    std::string text;
    for (const auto& line : c.file) text += line + "\r\n";
    auto file = LineReader::FromText(text);
    TextList out;
    // The header must match a whole line, and the closer is built from the name before the bar. In
    // the first case "{/B}" neither ends the list nor joins it, having no bar. In the last case
    // "{A|xy" is passed over, so P1 is left out, and the end of the file ends the list.
    ReadCollectionPuzzles(file, c.header, out);
    EXPECT_EQ(Items(out), c.puzzles) << text;
  }
}

TEST(Catalogue, PuzzleBlockEdges) {
  struct Case {
    const char* what;
    V file;  // after "[PUZZLES]"
    bool found;
    std::string theme;  // "keep" when the theme is left as it was
    V lines;
  } cases[] = {
      {"a header line exactly \"{CAT\" opens nothing",
       {"{CAT", "a", "b", "T0", "OLD|1,1|1", "{/CAT}", "{CAT|1|x|0|0|y|1|0", "a", "b", "T1",
        "CAT|1,1|1", "{/CAT}"},
       true,
       "T1",
       {"CAT|1,1|1"}},
      {"a blank theme line is the theme",
       {"{CAT|1", "a", "b", "", "CAT|1,1|1", "{/CAT}"},
       true,
       "",
       {"CAT|1,1|1"}},
      {"another puzzle's closer is a line of the block",
       {"{CAT|1", "a", "b", "T", "{/DOG}", "CAT|1,1|1"},
       true,
       "T",
       {"{/DOG}", "CAT|1,1|1"}},
  };
  for (const auto& c : cases) {
    std::string text = "[PUZZLES]\r\n";
    for (const auto& line : c.file) text += line + "\r\n";
    auto file = LineReader::FromText(text);
    TextList lines;
    // The marker separates a theme line that is blank, which gives an empty theme, from a theme
    // that was never written.
    std::string theme = "keep";
    // In the first case the bare "{CAT" block is skipped whole, so neither T0 nor the OLD line may
    // appear. The last case has no closer and ends with the file.
    EXPECT_EQ(ReadPuzzleBlock(file, "CAT", lines, theme), c.found) << c.what;
    EXPECT_EQ(theme, c.theme) << c.what;
    EXPECT_EQ(Items(lines), c.lines) << c.what;
  }
}

TEST(Catalogue, EmptyAndUnclosedFiles) {
  const Catalogue empty = LoadText("");
  EXPECT_EQ(
      empty.free_play_list.Count() + empty.collection_list.Count() + empty.puzzle_headers.Count(),
      0);
  // A section never closed takes every later line.
  const Catalogue open = LoadText("[FREEPLAY]\r\nA\r\n[PUZZLES]\r\n{X|1|x|0|0|y|1");
  EXPECT_EQ(Items(open.free_play_list), (V{"A", "[PUZZLES]", "{X|1|x|0|0|y|1"}));
  EXPECT_EQ(open.puzzle_headers.Count(), 0);
}

TEST(Catalogue, MoreEntriesThanTheGameWasMadeFor) {
  std::string text = "[FREEPLAY]\r\n";
  for (int i = 0; i < 300; ++i) text += "P" + std::to_string(i) + "\r\n";
  text += "[/FREEPLAY]\r\n[PUZZLES]\r\n";
  for (int i = 0; i < 300; ++i) text += "{P" + std::to_string(i) + "|1|x|0|0|y|1|0\r\n";
  const Catalogue cat = LoadText(text);
  EXPECT_EQ(cat.free_play_list.Count(), 300);
  EXPECT_EQ(cat.puzzle_headers.Count(), 300);
  // The names start at P0 but the list counts from 1, so entry 300 is P299.
  EXPECT_EQ(cat.free_play_list[300], "P299");

  // The block is left without a closer, so all 150 word lines up to the end of the file belong to
  // it.
  std::string block = "[PUZZLES]\r\n{BIG|1|x|0|0|y|1|0\r\na\r\nb\r\nT\r\n";
  for (int i = 0; i < 150; ++i) block += "W" + std::to_string(i) + "|1,1|1\r\n";
  PuzzleText big;
  auto file = LineReader::FromText(block);
  EXPECT_TRUE(ReadPuzzleBlock(file, "BIG", big.lines, big.theme));
  EXPECT_EQ(big.lines.Count(), 150);
}

}  // namespace
}  // namespace tavrix

namespace tavrix {
namespace {

// Three free-play puzzles and a collection of three, one of whose lines names no
// puzzle of the catalogue.
const std::string kSmallCatalogue = testing::CrLf({
    "[FREEPLAY]",
    "Ant",
    "Bee",
    "Cat",
    "[/FREEPLAY]",
    "[COLLECTIONS]",
    "{Zoo|x",
    "Cat|1",
    "Gnu|2",
    "Bee|3",
    "{/Zoo}",
    "[/COLLECTIONS]",
    "[PUZZLES]",
    "{Ant|10|x|90|3|y|1|0|2",
    "{Bee|50|x|-5|-1|y|1|0",
    "{Cat|70|x|0|0|y|2|0|1",
    "[/PUZZLES]",
});

// Gives every puzzle below the same words and theme. MakeLoadedPuzzle takes names, limits and
// counts from the catalogue and the rest from this text, so Ant, Bee and Cat all report the
// keyword CATS.
PuzzleText ZooText() {
  PuzzleText text;
  for (const char* line : {"Cat|1", "Gnu|2", "Bee|3"}) text.collection.Append(line);
  for (const char* line : {"CATS|1,1|KHU", "CAT|1,1|PVU", "ACT|0,0|OU"}) text.lines.Append(line);
  text.theme = "15000401000007";
  return text;
}

TEST(LoadedPuzzle, AFreePlayPuzzleAndTheOneAfterIt) {
  auto file = LineReader::FromText(kSmallCatalogue);
  Catalogue cat;
  LoadCatalogue(cat, file);
  const LoadedPuzzle ant = MakeLoadedPuzzle(cat, PuzzleRef::FreePlay(1), ZooText());
  EXPECT_EQ(ant.name, "Ant");
  EXPECT_EQ(ant.title, "Free Play!");
  EXPECT_EQ(ant.tag, "(#1)");
  EXPECT_EQ(ant.header_name, "Ant");
  EXPECT_EQ(ant.collection, "");
  EXPECT_EQ(ant.free_play_count, 3);
  EXPECT_EQ(ant.difficulty, 10);
  EXPECT_EQ(ant.time_limit, 90);
  EXPECT_EQ(ant.invalid_limit, 3);
  // This total comes from the third count in Ant's header, "1|0|2", and not from counting word
  // lines.
  EXPECT_EQ(ant.bag_words_total, 2);
  EXPECT_EQ(ant.words.keyword, "CATS");
  EXPECT_EQ(ant.BoardWordsTotal(), 2);
  // The theme's numbers are two characters each and counted from 1. "15000401000007" splits into
  // 15, 00, 04, 01, 00, 00, 07, and the fourth is 1.
  EXPECT_EQ(ant.theme[4], 1);
  EXPECT_EQ(ant.next, PuzzleRef::FreePlay(2));
  EXPECT_EQ(ant.next_name, "Bee");

  // Negative limits play as none; a header without a bag-word count has none.
  const LoadedPuzzle bee = MakeLoadedPuzzle(cat, PuzzleRef::FreePlay(2), ZooText());
  EXPECT_EQ(bee.time_limit, 0);
  EXPECT_EQ(bee.invalid_limit, 0);
  EXPECT_EQ(bee.bag_words_total, 0);

  // The free-play list has three entries, so number 3 has no successor and the name of the next
  // puzzle is empty.
  const LoadedPuzzle last = MakeLoadedPuzzle(cat, PuzzleRef::FreePlay(3), ZooText());
  EXPECT_FALSE(last.next);
  EXPECT_EQ(last.next_name, "");
}

TEST(LoadedPuzzle, ACollectionPuzzleAndItsNextPlace) {
  auto file = LineReader::FromText(kSmallCatalogue);
  Catalogue cat;
  LoadCatalogue(cat, file);
  // The arguments are collection, position and puzzle number. Cat stands first in Zoo but is the
  // third header of the catalogue, and the two numbers must not be swapped.
  const LoadedPuzzle first = MakeLoadedPuzzle(cat, PuzzleRef::InCollection(1, 1, 3), ZooText());
  EXPECT_EQ(first.name, "Cat");
  EXPECT_EQ(first.title, "Collection: Zoo");
  // Position 1 of the three lines in the collection. Gnu is counted too, although the catalogue
  // has no such puzzle.
  EXPECT_EQ(first.tag, "(#1/3)");
  EXPECT_EQ(first.collection, "Zoo");
  EXPECT_EQ(first.difficulty, 70);
  EXPECT_EQ(first.bag_words_total, 1);
  // Gnu is no puzzle of the catalogue: the next place plays this puzzle again.
  EXPECT_EQ(first.next_name, "Gnu");
  // Neither the position nor the puzzle number moves on here, while next_name still gives the name
  // from the collection's line.
  EXPECT_EQ(first.next, PuzzleRef::InCollection(1, 1, 3));

  const LoadedPuzzle second = MakeLoadedPuzzle(cat, PuzzleRef::InCollection(1, 2, 3), ZooText());
  EXPECT_EQ(second.next_name, "Bee");
  // The position goes up to 3, and the puzzle number is looked up by name: Bee is the second
  // header.
  EXPECT_EQ(second.next, PuzzleRef::InCollection(1, 3, 2));

  const LoadedPuzzle last = MakeLoadedPuzzle(cat, PuzzleRef::InCollection(1, 3, 2), ZooText());
  EXPECT_EQ(last.name, "Bee");
  // The end of the collection decides this. That Bee is followed by another puzzle in the
  // catalogue makes no difference.
  EXPECT_FALSE(last.next);
}

TEST(PuzzleRef, TheSelectionNamesItAndMovesOnToIt) {
  // The fields are collection, puzzle and position, so puzzle and position stand the other way
  // round than in PuzzleRef::InCollection. Collection 0 stands for free play.
  Selection sel{0, 2, 7};
  EXPECT_EQ(SelectedRef(sel), PuzzleRef::FreePlay(2));
  Select(sel, PuzzleRef::FreePlay(3));  // a free-play puzzle keeps the position
  EXPECT_EQ(sel.selected_collection, 0);
  EXPECT_EQ(sel.selected_puzzle, 3);
  EXPECT_EQ(sel.collection_position, 7);
  // Position 4 and puzzle 9, stored in the fields by meaning and not by argument order.
  Select(sel, PuzzleRef::InCollection(2, 4, 9));
  EXPECT_EQ(sel.selected_collection, 2);
  EXPECT_EQ(sel.selected_puzzle, 9);
  EXPECT_EQ(sel.collection_position, 4);
  EXPECT_EQ(SelectedRef(sel), PuzzleRef::InCollection(2, 4, 9));
}

// A daily puzzle's block as the game makes it.
DailyBlock Daily(const std::string& header_rest = "|42|0|0|0|0|2|0|1") {
  // The same string goes into the name field, the header and the closer, so the block matches its
  // name until a test changes one of them.
  const std::string name = "Daily 2026-12-25";
  return {CalendarDate{2026, 12, 25}, name,
          "{" + name + header_rest + "\r\nThe daily puzzle of 2026-12-25.\r\nline 2\r\n" +
              "070F0E01000000\r\nCATS|1,1|KHU\r\nCAT|1,1|PVU\r\nACT|0,0|OU\r\n{/" + name + "}\r\n"};
}

TEST(LoadedPuzzle, TheDailyPuzzleComesFromItsOwnBlock) {
  Catalogue cat;
  cat.free_play_list.Append("Ant");
  cat.puzzle_theme = "theme before";
  // No data directory is passed: the block brings its own header, theme and words, and the
  // catalogue supplies no more than the place where the theme is stored.
  const auto daily = LoadDailyPuzzle(cat, Daily());
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily->ref, PuzzleRef::Daily(CalendarDate{2026, 12, 25}));
  EXPECT_TRUE(daily->ref.IsDaily());
  EXPECT_FALSE(daily->ref.IsCollection());
  EXPECT_EQ(daily->name, "Daily 2026-12-25");
  EXPECT_EQ(daily->title, "Daily Puzzle: 2026-12-25");
  // The tag is the weekday worked out from the date, as there is no number in a list to show.
  EXPECT_EQ(daily->tag, "(Fri)");
  EXPECT_EQ(daily->header_name, "Daily 2026-12-25");
  EXPECT_EQ(daily->collection, "");
  EXPECT_EQ(daily->difficulty, 42);
  EXPECT_EQ(daily->time_limit, 0);
  EXPECT_EQ(daily->invalid_limit, 0);
  EXPECT_EQ(daily->bag_words_total, 1);
  EXPECT_EQ(daily->words.keyword, "CATS");
  EXPECT_EQ(daily->BoardWordsTotal(), 2);
  EXPECT_FALSE(daily->next);
  EXPECT_EQ(daily->next_name, "");
  // A successful load replaces the theme that was there before, just as a catalogue puzzle does.
  EXPECT_EQ(cat.puzzle_theme, "070F0E01000000");
  EXPECT_EQ(cat.free_play_list.Count(), 1) << "the catalogue itself is left alone";

  // Limits in the block's header count as a catalogue header's would.
  const auto limited = LoadDailyPuzzle(cat, Daily("|9|0|300|5|0|2|0|1"));
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->time_limit, 300);
  EXPECT_EQ(limited->invalid_limit, 5);
}

TEST(LoadedPuzzle, ADailyBlockWithoutItsPuzzleLoadsNothing) {
  Catalogue cat;
  cat.puzzle_theme = "kept";
  DailyBlock other = Daily();
  other.name = "Daily 2026-12-26";
  DailyBlock empty = Daily();
  empty.block.clear();
  DailyBlock shorter = Daily();  // the name is only the beginning of the block's
  // Here the name is a prefix of the header's name. The prefix rule of the catalogue would accept
  // it, but a daily block needs the full name.
  shorter.name = "Daily 2026-12-2";
  for (const DailyBlock& b : {other, empty, shorter}) {
    EXPECT_FALSE(LoadDailyPuzzle(cat, b)) << b.name;
    EXPECT_EQ(cat.puzzle_theme, "kept");
  }
}

TEST(PuzzleRef, TodaysPuzzleInTheSelectionLeavesTheThreeValuesAlone) {
  Selection sel{1, 2, 7};
  sel.daily = Daily();
  // The daily block takes precedence over the three values while it is set, and they stay as they
  // were underneath it.
  EXPECT_FALSE(sel.Empty());
  EXPECT_EQ(SelectedRef(sel), PuzzleRef::Daily(CalendarDate{2026, 12, 25}));
  // A reference carries the date but no block to play from, so this call changes nothing, and the
  // block of the 25th stays selected.
  Select(sel, PuzzleRef::Daily(CalendarDate{2026, 12, 26}));  // chosen with a block only
  EXPECT_EQ(sel.daily->day, (CalendarDate{2026, 12, 25}));
  EXPECT_EQ(sel.selected_collection, 1);
  EXPECT_EQ(sel.selected_puzzle, 2);
  EXPECT_EQ(sel.collection_position, 7);
  Select(sel, PuzzleRef::FreePlay(3));
  // Choosing a puzzle of another kind drops the daily block. If it stayed, SelectedRef would go on
  // naming the daily puzzle.
  EXPECT_FALSE(sel.daily);
  EXPECT_EQ(SelectedRef(sel), PuzzleRef::FreePlay(3));
  // A default selection is empty. The daily block alone makes it count as filled, and removing the
  // block makes it empty again.
  Selection back;
  back.daily = Daily();
  EXPECT_FALSE(back.Empty());
  back.daily.reset();
  EXPECT_TRUE(back.Empty());
}

}  // namespace
}  // namespace tavrix
