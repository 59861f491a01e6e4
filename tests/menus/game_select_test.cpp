// The game select menu and its lists: the list arithmetic, then the screens driven
// by scripted keys over small catalogues and players.
#include "menus/game_select.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "console/draw.h"
#include "console/keys.h"
#include "console/screen_parts.h"
#include "data/line_reader.h"
#include "menus/list_layout.h"
#include "menus/puzzle_lists.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;
using testing::Times;

TEST(ListArithmetic, PagesOfNine) {
  struct Case {
    int entries, pages, first_page_rows, last_page_rows;
  } cases[] = {{0, 0, 0, 0},  {1, 1, 1, 1},  {9, 1, 9, 9}, {10, 2, 9, 1},
               {18, 2, 9, 9}, {19, 3, 9, 1}, {44, 5, 9, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(PageCount(c.entries), c.pages) << c.entries;
    EXPECT_EQ(RowsOnPage(c.entries, 1), c.first_page_rows) << c.entries;
    EXPECT_EQ(RowsOnPage(c.entries, std::max(c.pages, 1)), c.last_page_rows) << c.entries;
    EXPECT_EQ(RowsOnPage(c.entries, c.pages + 1), 0) << c.entries;
  }
}

TEST(ListArithmetic, PercentRoundsDownAndStaysWithinTheCollection) {
  struct Case {
    int marks, size, percent;
  } cases[] = {{1, 3, 33},  {2, 3, 66}, {3, 3, 100}, {3, 10, 30}, {0, 10, 0},
               {9, 10, 90}, {0, 0, 0},  {4, 0, 0},   {5, 3, 100}, {1, 7, 14}};
  for (const auto& c : cases) {
    EXPECT_EQ(PercentComplete(c.marks, c.size), c.percent) << c.marks << " of " << c.size;
  }
}

TEST(ListArithmetic, LocksFollowTheMarks) {
  using S = PuzzleState;
  struct Case {
    int marks, position;
    S state;
  } cases[] = {{0, 1, S::kOpen}, {0, 2, S::kLocked}, {0, 10, S::kLocked}, {3, 1, S::kDone},
               {3, 3, S::kDone}, {3, 4, S::kOpen},   {3, 5, S::kLocked},  {3, 10, S::kLocked}};
  for (const auto& c : cases) {
    EXPECT_EQ(StateOf(c.position, c.marks), c.state) << c.marks << " marks, " << c.position;
  }
}

CountedList Lines(std::initializer_list<std::string> lines) {
  CountedList list;
  for (const auto& l : lines) list.Append(l);
  return list;
}

TEST(ListArithmetic, ABestTimeBelongsToItsOwnPuzzle) {
  const CountedList records = Lines({"Cats|1|241220261000|50|9|5|0|0",
                                     "Cat|2|241220261000|65|9|5|0|0", "Cat|1|x|7|0|0|0|0", "Dog"});
  EXPECT_EQ(BestTime(records, "Cat"), 65);  // not the "Cats" record before it
  EXPECT_EQ(BestTime(records, "Cats"), 50);
  EXPECT_EQ(BestTime(records, "Ca"), std::nullopt);
  EXPECT_EQ(BestTime(records, "Dog"), std::nullopt);  // a bare name holds no time
  EXPECT_EQ(BestTime(records, "Emu"), std::nullopt);
  EXPECT_EQ(BestTime(CountedList(), "Cat"), std::nullopt);
}

TEST(ListArithmetic, MarksComeFromTheCollectionsOwnLine) {
  const CountedList progress = Lines({"Seven Seas|###", "Seven|#", "Seven|##########"});
  EXPECT_EQ(MarksCount(progress, "Seven Seas"), 3);
  EXPECT_EQ(MarksCount(progress, "Seven"), 1);
  EXPECT_EQ(MarksCount(progress, "Seven S"), 0);
  EXPECT_EQ(MarksCount(CountedList(), "Seven"), 0);
}

// The marks are field 2 of the line, as the end screens count them when they add
// one: text after a second "|" is no mark.
TEST(ListArithmetic, MarksAreTheSecondFieldOnly) {
  struct Case {
    const char* line;
    const char* collection;
    int marks;
  } cases[] = {
      {"Trio|###", "Trio", 3}, {"Trio|##|junk", "Trio", 2}, {"Trio||###", "Trio", 0},
      {"Trio", "Trio", 0},  // a bare name: its own key, no marks
      {"|#", "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarksCount(Lines({c.line}), c.collection), c.marks) << c.line;
  }
}

TEST(ListArithmetic, FreePlayMapNamesTheFirstPuzzleOfThatName) {
  Catalogue cat;
  for (const char* h : {"{Ann|1|0|0|0|0}", "{Bob|1|0|0|0|0}", "{Ann|2|0|0|0|0}"}) {
    cat.puzzle_headers.Append(h);
  }
  for (const char* f : {"Bob", "Ann", "Zed", "An", ""}) cat.free_play_list.Append(f);
  EXPECT_EQ(BuildFreePlayMap(cat), (std::vector<int>{2, 1, 0, 0, 0}));
}

// A catalogue file: free-play names, collections with their puzzle names, and the
// puzzles with their difficulties.
struct CatalogueFixture {
  std::vector<std::string> free_play;
  std::vector<std::pair<std::string, std::vector<std::string>>> collections;
  std::vector<std::pair<std::string, int>> puzzles;

  std::string Text() const {
    std::string t = "[FREEPLAY]\r\n";
    for (const auto& f : free_play) t += f + "\r\n";
    t += "[/FREEPLAY]\r\n[COLLECTIONS]\r\n";
    for (const auto& [name, list] : collections) {
      t += "{" + name + "|theme}\r\n";
      for (const auto& p : list) t += p + "|x\r\n";
      t += "{/" + name + "}\r\n";
    }
    t += "[/COLLECTIONS]\r\n[PUZZLES]\r\n";
    for (const auto& [name, d] : puzzles) {
      t += "{" + name + "|" + std::to_string(d) + "|0|0|0|0|1|0|0\r\nline\r\nline\r\n" +
           "07000F0E0C090A\r\nCAT|1,1|1\r\n{/" + name + "}\r\n";
    }
    return t + "[/PUZZLES]\r\n";
  }
};

// n puzzles named prefix1 .. prefixN with difficulty 10.
std::vector<std::string> Names(const std::string& prefix, int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// A free-play list of n puzzles P1 to Pn, all easy.
CatalogueFixture FreePlay(int n) {
  CatalogueFixture f;
  f.free_play = Names("P", n);
  for (const auto& name : f.free_play) f.puzzles.emplace_back(name, 10);
  return f;
}

struct GameSelectTest : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  Catalogue cat;
  PlayerDb db;
  Selection sel;
  GameSelectContext ctx{t.io, data, cat, db, sel};

  // Writes the catalogue file and loads it; the player's header, collection lines
  // and records go straight into the tables, as LoadPlayer would leave them.
  void Load(const CatalogueFixture& f, std::initializer_list<std::string> collections = {},
            std::initializer_list<std::string> records = {},
            const std::string& header = "[P1|Ann|05022026|01032026|3725|12|3|2]") {
    dir.Write("TXPUZ.DAT", f.Text());
    LineReader reader(dir.Path() / "TXPUZ.DAT");
    LoadCatalogue(cat, reader);
    db.player_index.Append(header);
    db.current_player = 1;
    for (const auto& c : collections) db.player_collections.Append(c);
    for (const auto& r : records) db.player_puzzles.Append(r);
    DrawBackdrop(t.screen);
  }
  // Runs the menu: where it leads, or nothing when the script ran out first (the
  // screen then shows where it was waiting).
  std::optional<Go> Run() {
    try {
      return GameSelectMenu(ctx).go;
    } catch (const testing::ScriptEnded&) {
      return std::nullopt;
    }
  }
  const Console& con() const { return t.screen; }
  // Rows 13 to 21 of the box that hold the marker.
  int MarkerRow() const {
    int found = 0;
    for (int r = 13; r <= 21; ++r) {
      if (con().CharAt(r, 41) == 16) found = found ? -1 : r;
    }
    return found;
  }
  std::string Edge(int row) const { return Cells(con(), row, 38, 77); }
};

CatalogueFixture SmallCatalogue() {
  CatalogueFixture f;
  f.free_play = {"Acorn", "Birch", "Cedar"};
  f.puzzles = {{"Acorn", 10}, {"Birch", 40}, {"Cedar", 70}, {"Dune", 30}};
  f.collections = {{"Woods", {"Acorn", "Dune", "Birch"}}};
  return f;
}

TEST_F(GameSelectTest, MenuShowsTheChoicesAndThePlayersSummary) {
  Load(SmallCatalogue());
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(38, "═") + "╗") << ScreenDump(con());
  EXPECT_EQ(Edge(24), "╚" + Times(38, "═") + "╝");
  EXPECT_EQ(Cells(con(), 15, 44, 69), "Use Arrow Keys to navigate");
  EXPECT_EQ(Cells(con(), 16, 44, 66), "Use Enter key to select");
  EXPECT_EQ(Cells(con(), 11, 2, 37), "   Game Select: Ann" + std::string(17, ' '));
  EXPECT_EQ(con().At(11, 5), (Cell{'G', 9, 0}));
  EXPECT_EQ(con().At(11, 16), (Cell{':', 7, 0}));
  EXPECT_EQ(con().At(11, 18), (Cell{'A', 7, 0}));
  EXPECT_EQ(Cells(con(), 13, 5, 26), "[►] Free Play a Puzzle");
  EXPECT_EQ(Cells(con(), 14, 5, 32), "[ ] Play a Puzzle Collection");
  EXPECT_EQ(Cells(con(), 15, 5, 29), "[ ] Back to Player Select");
  EXPECT_EQ(Cells(con(), 19, 5, 26), "Created on: 5 Feb 2026");
  EXPECT_EQ(Cells(con(), 20, 5, 27), "Last played: 1 Mar 2026");
  EXPECT_EQ(Cells(con(), 21, 5, 23), "Play time: 1h 2m 5s");
  EXPECT_EQ(Cells(con(), 22, 5, 21), "Found a word: 12 ");
  EXPECT_EQ(Cells(con(), 23, 5, 26), "Completed a Puzzle: 3 ");
  for (int row : {19, 20, 21, 22, 23}) {
    EXPECT_EQ(con().At(row, 5).fg, 9) << row;
  }
  EXPECT_EQ(con().At(19, 15), (Cell{':', 7, 0}));
  EXPECT_EQ(con().At(23, 23), (Cell{':', 7, 0}));
  EXPECT_EQ(Cells(con(), 2, 19, 61), LogoLine(1)) << "the banner stays above the menu";
  EXPECT_EQ(db.player_totals, (std::array<long long, 5>{0, 3725, 12, 3, 2}));
}

TEST_F(GameSelectTest, ANewPlayerShowsZeroTotals) {
  Load(SmallCatalogue(), {}, {}, "[P1|Bo|01012026|01012026|0|0|0|0]");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 21, 5, 17), "Play time: 0s");
  EXPECT_EQ(Cells(con(), 22, 5, 20), "Found a word: 0 ");
  EXPECT_EQ(Cells(con(), 23, 5, 26), "Completed a Puzzle: 0 ");
}

// Totals of twenty digits typed into PLAYER.DAT are read within 32 bits, as the
// statistics read them, and stay clear of the box.
TEST_F(GameSelectTest, HugeTotalsAreHeldWithin32BitsAndClearOfTheBox) {
  Load(SmallCatalogue(), {}, {},
       "[P1|Bo|01012026|01012026|99999999999999999999|99999999999999999999|"
       "99999999999999999999|0]");
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 21, 5, 37), "Play time: 24855d 3h 14m 7s" + std::string(6, ' '));
  EXPECT_EQ(Cells(con(), 22, 5, 37), "Found a word: 2147483647" + std::string(9, ' '));
  EXPECT_EQ(Cells(con(), 23, 5, 37), "Completed a Puzzle: 2147483647" + std::string(3, ' '));
  EXPECT_EQ(db.player_totals, (std::array<long long, 5>{0, 2147483647, 2147483647, 2147483647, 0}));
}

TEST_F(GameSelectTest, ChoiceMarkerWrapsAndIgnoresOtherKeys) {
  Load(SmallCatalogue());
  struct Case {
    std::vector<std::string> keys;
    int row;
  } cases[] = {{{Key::kUp}, 15},
               {{Key::kUp, Key::kDown}, 13},
               {{Key::kDown}, 14},
               {{"s", "S", "2"}, 13},
               {{"w"}, 15},
               {{"W", "8"}, 14},
               {{"x", Key::kPageDown}, 13},
               {{Key::kDown, Key::kLeft, "q"}, 14}};
  for (const auto& c : cases) {
    testing::TestIo other;
    GameSelectContext c2{other.io, data, cat, db, sel};
    for (const auto& k : c.keys) other.keys.Keys({k});
    EXPECT_THROW(GameSelectMenu(c2), testing::ScriptEnded);
    for (int r = 13; r <= 15; ++r) {
      EXPECT_EQ(other.screen.CharAt(r, 6), r == c.row ? 16 : ' ') << c.keys[0] << " row " << r;
    }
  }
}

TEST_F(GameSelectTest, EscapeAndBackBothLeadToPlayerSelectWithNothingChosen) {
  Load(SmallCatalogue());
  for (const auto& keys : std::vector<std::vector<std::string>>{
           {Key::kEscape}, {Key::kUp, Key::kEnter}, {Key::kDown, Key::kDown, Key::kEnter}}) {
    sel = Selection{2, 3, 4};
    for (const auto& k : keys) t.keys.Keys({k});
    EXPECT_EQ(Run(), Go::kPlayerSelect);
    EXPECT_EQ(sel.selected_collection, 0);
    EXPECT_EQ(sel.selected_puzzle, 0);
    EXPECT_EQ(sel.collection_position, 4);
  }
}

TEST_F(GameSelectTest, FreePlayListRowsTitleAndHint) {
  Load(SmallCatalogue(), {}, {"Birch|1|241220261000|65|9|5|0|0", "Cedarwood|1|x|9|0|0|0|0"});
  t.keys.Keys({Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔═■Select a puzzle■" + Times(20, "═") + "╗") << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 13, 40, 76), "[►] Acorn (Easy) " + std::string(20, ' '));
  EXPECT_EQ(Cells(con(), 14, 40, 68), "[ ] Birch (Normal) Best: 1:05");
  EXPECT_EQ(Cells(con(), 15, 40, 58), "[ ] Cedar (Hard)   ");  // Cedarwood's record is not Cedar's
  EXPECT_EQ(Cells(con(), 16, 39, 76), std::string(38, ' '));
  EXPECT_EQ(Cells(con(), 23, 39, 76), std::string(38, ' ')) << "one page has no indicator";
  EXPECT_EQ(Edge(24), "╚═══↕ Select═══◄┘ Play!═══ESC Back" + Times(5, "═") + "╝");
  EXPECT_EQ(con().At(13, 41), (Cell{16, 7, 0}));
  // The menu's help lines are gone; the left side stays.
  EXPECT_EQ(Cells(con(), 13, 5, 26), "[►] Free Play a Puzzle");
}

TEST_F(GameSelectTest, FreePlayPagesArrowsAndChoice) {
  Load(FreePlay(10));
  sel.selected_collection = 2;  // left from a collection game
  sel.collection_position = 7;
  const std::string page1 = "[PGUP/DN] Page: 1 / 2 ";
  // Page Up on the first page, arrows that cannot move and W/S/8/2 change nothing.
  t.keys.Keys({Key::kEnter, Key::kPageUp, Key::kUp, "S", "s", "2", "W", "8"});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 23, 50, 71), page1) << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 21, 40, 53), "[ ] P9 (Easy) ");
  EXPECT_EQ(MarkerRow(), 13);

  // Down to the last row of page 1; it does not go on to page 2.
  t.keys.Keys({Key::kEnter});
  for (int i = 0; i < 9; ++i) t.keys.Keys({Key::kDown});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(MarkerRow(), 21);
  EXPECT_EQ(Cells(con(), 23, 50, 71), page1);

  // Page 2 holds P10 alone; Page Down there and Down change nothing.
  t.keys.Keys({Key::kEnter, Key::kDown, Key::kPageDown, Key::kPageDown, Key::kDown});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 54), "[►] P10 (Easy) ") << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 14, 39, 76), std::string(38, ' '));
  EXPECT_EQ(Cells(con(), 23, 50, 71), "[PGUP/DN] Page: 2 / 2 ");
  EXPECT_EQ(MarkerRow(), 13);

  // Back to page 1 on its first row; the second row is chosen.
  t.keys.Keys({Key::kEnter, Key::kPageDown, Key::kPageUp, Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), Go::kPlay);
  EXPECT_EQ(sel.selected_collection, 0);
  EXPECT_EQ(sel.selected_puzzle, 2);
  EXPECT_EQ(sel.collection_position, 7) << "free play leaves the position as it was";

  t.keys.Keys({Key::kEnter, Key::kPageDown, Key::kEnter});
  EXPECT_EQ(Run(), Go::kPlay);
  EXPECT_EQ(sel.selected_puzzle, 10);
  // The list stays on the screen for the loading box.
  EXPECT_EQ(Cells(con(), 13, 40, 46), "[►] P10");
}

TEST_F(GameSelectTest, NineEntriesMakeOnePage) {
  Load(FreePlay(9));
  t.keys.Keys({Key::kEnter, Key::kPageDown});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 21, 40, 45), "[ ] P9");
  EXPECT_EQ(Cells(con(), 23, 39, 76), std::string(38, ' '));
  EXPECT_EQ(MarkerRow(), 13);
}

TEST_F(GameSelectTest, EscapeFromAListDrawsTheMenuAfresh) {
  Load(SmallCatalogue());
  t.keys.Keys({Key::kEnter, Key::kDown, Key::kEscape});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(38, "═") + "╗") << ScreenDump(con());
  EXPECT_EQ(Edge(24), "╚" + Times(38, "═") + "╝");
  EXPECT_EQ(Cells(con(), 15, 44, 69), "Use Arrow Keys to navigate");
  // Nothing of the list is left; the calendar's key is back from column 44.
  EXPECT_EQ(Cells(con(), 13, 40, 67), "    Press C for the calendar");
  // From the collection list too, and the marker is back on the first choice.
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kEscape});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(38, "═") + "╗") << ScreenDump(con());
  EXPECT_EQ(con().CharAt(13, 6), 16);
  EXPECT_EQ(con().CharAt(14, 6), ' ');
}

CatalogueFixture Collections() {
  CatalogueFixture f;
  f.puzzles = {{"Oak", 10}, {"Elm", 20}, {"Yew", 30}};
  for (const auto& n : Names("Sea", 10)) f.puzzles.emplace_back(n, 50);
  f.collections = {{"Trees", {"Oak", "Elm", "Yew"}},
                   {"Two", {"Oak", "Elm", "Yew"}},
                   {"Seven Seas", Names("Sea", 10)},
                   {"Empty", {}}};
  return f;
}

TEST_F(GameSelectTest, CollectionListShowsEachShareRoundedDown) {
  Load(Collections(), {"Trees|#", "Two|##", "Seven Seas|###"});
  t.keys.Keys({Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(8, "═") + "■Choose a Collection■" + Times(9, "═") + "╗")
      << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 13, 39, 77), " [►] Trees - 33% Complete " + std::string(12, ' ') + "║");
  EXPECT_EQ(Cells(con(), 14, 40, 76), "[ ] Two - 66% Complete " + std::string(14, ' '));
  EXPECT_EQ(Cells(con(), 15, 40, 76), "[ ] Seven Seas - 30% Complete " + std::string(7, ' '));
  EXPECT_EQ(Cells(con(), 16, 40, 76), "[ ] Empty - 0% Complete " + std::string(13, ' '));
  EXPECT_EQ(Edge(24), "╚═══↕ Select═══◄┘ Choose═══ESC Back" + Times(4, "═") + "╝");
  EXPECT_EQ(Cells(con(), 23, 39, 76), std::string(38, ' '));
}

// Text after a second "|" of a progress line is no mark: two marks of three.
TEST_F(GameSelectTest, CollectionListCountsOnlyTheMarksField) {
  Load(Collections(), {"Two|##|junk"});
  t.keys.Keys({Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 14, 40, 76), "[ ] Two - 66% Complete " + std::string(14, ' '))
      << ScreenDump(con());
}

TEST_F(GameSelectTest, ACollectionsLocksAndItsOpenPuzzle) {
  Load(Collections(), {"Seven Seas|###"},
       {"Sea2|1|241220261000|75|9|5|0|0", "Sea7|1|241220261000|600|9|5|0|0"});
  sel.collection_position = 5;
  // The open puzzle is the fourth; Down stops there.
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kEnter, Key::kDown, Key::kDown,
               Key::kDown, Key::kDown, Key::kDown});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(sel.selected_collection, 3);
  EXPECT_EQ(sel.collection_position, 0) << "opening a collection sets the position to 0";
  EXPECT_EQ(Edge(11), "╔" + Times(4, "═") + "(Seven Seas): Select Puzzle" + Times(7, "═") + "╗")
      << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 13, 40, 76), "[ ] Sea1 (Done)" + std::string(22, ' '));
  EXPECT_EQ(Cells(con(), 14, 40, 65), "[ ] Sea2 (Done) Best: 1:15");
  EXPECT_EQ(Cells(con(), 15, 40, 54), "[ ] Sea3 (Done)");
  EXPECT_EQ(Cells(con(), 16, 40, 76), "[►] Sea4" + std::string(29, ' '));
  EXPECT_EQ(Cells(con(), 17, 40, 54), "[X] Sea5 (Lock)");
  EXPECT_EQ(Cells(con(), 19, 40, 66), "[X] Sea7 (Lock) Best: 10:00");
  EXPECT_EQ(Cells(con(), 21, 40, 54), "[X] Sea9 (Lock)");
  EXPECT_EQ(Cells(con(), 23, 50, 71), "[PGUP/DN] Page: 1 / 2 ");
  EXPECT_EQ(MarkerRow(), 16);
  // The collection list's hint stays in the bottom edge.
  EXPECT_EQ(Edge(24), "╚═══↕ Select═══◄┘ Choose═══ESC Back" + Times(4, "═") + "╝");

  // Page 2: position 10 alone and locked, so no marker; Enter does nothing there.
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kEnter, Key::kPageDown,
               Key::kEnter, Key::kDown, Key::kUp, Key::kPageDown});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 76), "[X] Sea10 (Lock)" + std::string(21, ' '))
      << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 14, 39, 76), std::string(38, ' '));
  EXPECT_EQ(Cells(con(), 23, 50, 71), "[PGUP/DN] Page: 2 / 2 ");
  EXPECT_EQ(MarkerRow(), 0);
  EXPECT_EQ(sel.selected_puzzle, 0);

  // Back on page 1 the marker starts on the first row; the open puzzle is chosen.
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kEnter, Key::kPageDown,
               Key::kPageUp, Key::kDown, Key::kDown, Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), Go::kPlay);
  EXPECT_EQ(sel.selected_collection, 3);
  EXPECT_EQ(sel.collection_position, 4);
  EXPECT_EQ(sel.selected_puzzle, 7) << "Sea4 is the seventh puzzle of the catalogue";
  EXPECT_EQ(testing::Row(con(), 13), std::string(80, ' ')) << "the screen is cleared";
  EXPECT_EQ(testing::Row(con(), 1), std::string(80, ' '));
}

TEST_F(GameSelectTest, WithoutMarksOnlyTheFirstPuzzleIsOpen) {
  Load(Collections());
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kEnter, Key::kDown, "S", "2"});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 76), "[►] Oak" + std::string(30, ' ')) << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 14, 40, 54), "[X] Elm (Lock) ");
  EXPECT_EQ(Cells(con(), 15, 40, 54), "[X] Yew (Lock) ");
  EXPECT_EQ(Cells(con(), 23, 39, 76), std::string(38, ' '));
  EXPECT_EQ(MarkerRow(), 13);
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kEnter, Key::kEnter});
  EXPECT_EQ(Run(), Go::kPlay);
  EXPECT_EQ(sel.selected_puzzle, 1);
  EXPECT_EQ(sel.collection_position, 1);
}

TEST_F(GameSelectTest, EscapeFromAPuzzleListLeavesNothingOfIt) {
  CatalogueFixture f = Collections();
  // A name long enough that its list's title is cut at the box's inner edge.
  f.collections[2].first = "The Seven Long Seas";
  Load(f);
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(4, "═") + "(The Seven Long Seas): Select Puzz╗")
      << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 23, 50, 71), "[PGUP/DN] Page: 1 / 2 ");

  t.keys.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kEnter, Key::kEscape});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(8, "═") + "■Choose a Collection■" + Times(9, "═") + "╗")
      << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 23, 39, 76), std::string(38, ' '));
  EXPECT_EQ(Cells(con(), 17, 39, 76), std::string(38, ' '));
  EXPECT_EQ(MarkerRow(), 13) << "the collection list starts again on its first row";
  EXPECT_EQ(Cells(con(), 15, 40, 55), "[ ] The Seven Lo");
}

TEST_F(GameSelectTest, EntriesTheListsCannotPlay) {
  CatalogueFixture f;
  f.free_play = {"Gone", "Oak"};
  f.puzzles = {{"Oak", 10}};
  f.collections = {{"Lost", {"Oak", "Nowhere"}}, {"Empty", {}}};
  Load(f, {"Lost|#"});
  // A free-play entry naming no puzzle: shown as missing, Enter does nothing.
  t.keys.Keys({Key::kEnter, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 57), "[►] Gone (missing)") << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 14, 40, 54), "[ ] Oak (Easy) ");

  // A collection line naming no puzzle: the open row is missing and cannot be played.
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kEnter, Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 54), "[ ] Oak (Done) ") << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 14, 40, 60), "[►] Nowhere (missing)");
  EXPECT_EQ(sel.selected_puzzle, 0);

  // A collection without puzzles: 0 %, no rows, no marker, Enter does nothing.
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kEnter, Key::kEnter, Key::kDown});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Edge(11), "╔" + Times(4, "═") + "(Empty): Select Puzzle" + Times(12, "═") + "╗")
      << ScreenDump(con());
  for (int r = 12; r <= 23; ++r) EXPECT_EQ(Cells(con(), r, 39, 76), std::string(38, ' ')) << r;
}

TEST_F(GameSelectTest, EmptyListsShowNoMarker) {
  CatalogueFixture f;
  f.puzzles = {{"Oak", 10}};
  Load(f);
  for (const auto& keys : std::vector<std::vector<std::string>>{
           {Key::kEnter, Key::kDown, Key::kEnter}, {Key::kDown, Key::kEnter, Key::kEnter}}) {
    for (const auto& k : keys) t.keys.Keys({k});
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_EQ(MarkerRow(), 0) << ScreenDump(con());
    EXPECT_EQ(Cells(con(), 13, 39, 76), std::string(38, ' '));
  }
}

TEST_F(GameSelectTest, LongNamesStopAtTheBoxsInnerEdge) {
  CatalogueFixture f;
  const std::string long_name = "A Very Long Puzzle Name For The Row";
  f.free_play = {long_name};
  f.puzzles = {{long_name, 90}};
  f.collections = {{"An Extremely Long Collection Name", {long_name}}};
  // A player's name longer than the name entry allows (a hand-edited file) too.
  Load(f, {}, {long_name + "|1|x|59|0|0|0|0"},
       "[P1|Bartholomew Jones Smythe|01012026|01012026|0|0|0|0]");
  t.keys.Keys({Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 11, 5, 38), "Game Select: Bartholomew Jones Sm╔");
  EXPECT_EQ(Cells(con(), 13, 40, 77), "[►] " + long_name.substr(0, 33) + "║") << ScreenDump(con());
  t.keys.Keys({Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 77), "[►] An Extremely Long Collection Name║")
      << ScreenDump(con());
  t.keys.Keys({Key::kDown, Key::kEnter, Key::kEnter});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(Cells(con(), 13, 40, 77), "[►] " + long_name.substr(0, 33) + "║");
  EXPECT_EQ(Cells(con(), 11, 43, 77), "(An Extremely Long Collection Name╗");
}

// The mouse in the menu and its lists: a click on a choice or a row moves the
// marker there as the arrows would (never past where they stop), a click on the
// marked one is Enter, the wheel is Up and Down; elsewhere a click does nothing.
TEST(GameSelectMouse, ClicksAndTheWheelDoWhatTheKeysDo) {
  using K = testing::ScriptedKeyboard;
  struct Result {
    std::optional<Go> go;
    int collection, puzzle, position;
    std::string screen;
    bool operator==(const Result&) const = default;
  };
  const auto print = [](const Result& r) {
    return "go " + std::to_string(r.go ? static_cast<int>(*r.go) : -1) + ", selection " +
           std::to_string(r.collection) + "/" + std::to_string(r.puzzle) + "/" +
           std::to_string(r.position) + "\n" + r.screen;
  };
  const auto run = [](const CatalogueFixture& f, const std::function<void(K&)>& script) {
    struct Menu : GameSelectTest {
      void TestBody() override {}
    } m;
    m.Load(f, {"Seven Seas|###"});
    script(m.t.keys);
    const std::optional<Go> go = m.Run();
    return Result{go, m.sel.selected_collection, m.sel.selected_puzzle, m.sel.collection_position,
                  ScreenDump(m.con())};
  };
  struct Case {
    const char* what;
    CatalogueFixture catalogue;
    std::function<void(K&)> mouse;
    std::function<void(K&)> keys;
  } cases[] = {
      {"a choice clicked, then clicked again", SmallCatalogue(),
       [](K& k) { k.Click(14, 8).Click(14, 20); },
       [](K& k) {
         k.Keys({Key::kDown, Key::kEnter});
       }},
      {"the wheel in the menu, then the marked choice", SmallCatalogue(),
       [](K& k) { k.Wheel(14, 8, false).Wheel(3, 3, false).Wheel(20, 60, true).Click(14, 9); },
       [](K& k) {
         k.Keys({Key::kDown, Key::kDown, Key::kUp, Key::kEnter});
       }},
      {"the back choice clicked twice", SmallCatalogue(), [](K& k) { k.Click(15, 5).Click(15, 5); },
       [](K& k) {
         k.Keys({Key::kUp, Key::kEnter});
       }},
      {"a free-play row clicked, then clicked again", FreePlay(10),
       [](K& k) { k.Click(13, 6).Click(15, 45).Click(15, 76); },
       [](K& k) {
         k.Keys({Key::kEnter, Key::kDown, Key::kDown, Key::kEnter});
       }},
      {"up the list by a click, and the wheel", FreePlay(10),
       [](K& k) { k.Click(13, 6).Click(19, 40).Click(14, 50).Wheel(16, 50, false); },
       [](K& k) {
         k.Keys({Key::kEnter, Key::kDown, Key::kDown, Key::kDown, Key::kDown, Key::kDown,
                 Key::kDown, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kUp, Key::kDown});
       }},
      {"a locked row clicked: the marker stops on the open puzzle", Collections(),
       [](K& k) { k.Click(14, 5).Click(14, 5).Click(15, 50).Click(15, 50).Click(19, 50); },
       [](K& k) {
         k.Keys({Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kEnter});
         k.Keys({Key::kDown, Key::kDown, Key::kDown, Key::kDown});
       }},
      {"clicks on the frame, the help, an empty row and other buttons", FreePlay(3),
       [](K& k) {
         k.Click(11, 40).Click(15, 50).Click(1, 1).Click(13, 38);
         k.Mouse(Event::OfMouse(MouseAction::kPress, MouseButton::kRight, 13, 6));
         k.Click(13, 6).Click(16, 50).Click(24, 60).Click(13, 77);
       },
       [](K& k) { k.Keys({Key::kEnter}); }},
  };
  for (const auto& c : cases) {
    const Result by_mouse = run(c.catalogue, c.mouse);
    const Result by_keys = run(c.catalogue, c.keys);
    EXPECT_EQ(print(by_mouse), print(by_keys)) << c.what;
  }
}

}  // namespace
}  // namespace tavrix
