// Today's puzzle in the game select menu: the key and the streak on the box's free
// rows, D making the day's puzzle from the word file of the data folder, and the
// plain reason shown when it cannot be made, with the rest of the menu still working.
#include "menus/daily_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "console/keys.h"
#include "console/screen_parts.h"
#include "data/line_reader.h"
#include "data/loaded_puzzle.h"
#include "gen/daily.h"
#include "gen/word_file.h"
#include "menus/game_select.h"
#include "support/testkit.h"
#include "support/unreadable_files.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;

const std::filesystem::path kShippedWords =
    std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets" / "TXWORDS.DAT";

// The lists show catalogue puzzles only: daily records, wherever they stand and
// whatever their times, change no row of them, not even beside puzzles named
// "Daily" and "Daily 2026".
TEST(DailyRecords, ChangeNoListAndNoBestTime) {
  const std::string catalogue =
      "[FREEPLAY]\r\nAcorn\r\nDaily\r\nDaily 2026\r\n[/FREEPLAY]\r\n[COLLECTIONS]\r\n"
      "{Woods|x}\r\nDaily|x\r\nAcorn|x\r\n{/Woods}\r\n[/COLLECTIONS]\r\n[PUZZLES]\r\n"
      "{Acorn|10|0|0|0|0|1|0|0\r\nCAT|1,1|KHU\r\n{/Acorn}\r\n"
      "{Daily|40|0|0|0|0|1|0|0\r\nCAT|1,1|KHU\r\n{/Daily}\r\n"
      "{Daily 2026|70|0|0|0|0|1|0|0\r\nCAT|1,1|KHU\r\n{/Daily 2026}\r\n[/PUZZLES]\r\n";
  const std::vector<std::string> own = {"Acorn|1|x|65|9|5|0|0"};
  const std::vector<std::string> daily = {"Daily 2026-12-21|1|x|7|99|1|0|0",
                                          "Daily 2026-12-20|4|x|3|99|1|0|0"};
  // The screens each key list leads to: the free-play list, the collection list
  // and the collection's puzzle list.
  const std::vector<std::vector<std::string>> journeys = {
      {Key::kEnter}, {Key::kDown, Key::kEnter}, {Key::kDown, Key::kEnter, Key::kEnter}};
  auto screens = [&](const std::vector<std::string>& records) {
    std::vector<std::string> shown;
    for (const auto& keys : journeys) {
      testing::TestIo t;
      testing::TempDir dir;
      dir.Write("TXPUZ.DAT", catalogue);
      DataDir data{dir.Path()};
      Catalogue cat;
      LineReader reader(dir.Path() / "TXPUZ.DAT");
      LoadCatalogue(cat, reader);
      PlayerDb db;
      db.player_index.Append("[P1|Ann|05022026|01032026|3725|12|3|2]");
      db.current_player = 1;
      db.player_collections.Append("Woods|#");
      for (const auto& r : records) db.player_puzzles.Append(r);
      Selection sel;
      GameSelectContext ctx{t.io, data, cat, db, sel};
      for (const auto& k : keys) t.keys.Keys({k});
      EXPECT_THROW(GameSelectMenu(ctx), testing::ScriptEnded);
      shown.push_back(ScreenDump(t.screen));
    }
    return shown;
  };
  const auto before = screens(own);
  EXPECT_NE(before[0].find("Acorn (Easy) Best: 1:05"), std::string::npos) << before[0];
  EXPECT_NE(before[0].find("[ ] Daily (Normal) "), std::string::npos);
  std::vector<std::string> mixed = daily;
  mixed.insert(mixed.begin() + 1, own.begin(), own.end());
  for (const auto& records : {mixed, [&] {
                                auto r = own;
                                r.insert(r.end(), daily.begin(), daily.end());
                                return r;
                              }()}) {
    const auto after = screens(records);
    for (std::size_t i = 0; i < journeys.size(); ++i) {
      EXPECT_EQ(after[i], before[i]) << "journey " << i;
    }
  }
}

struct DailyMenuTest : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  Catalogue cat;
  PlayerDb db;
  Selection sel;
  GameSelectContext ctx{t.io, data, cat, db, sel};

  void SetUp() override {
    dir.Write("TXPUZ.DAT",
              "[FREEPLAY]\r\nAcorn\r\n[/FREEPLAY]\r\n[PUZZLES]\r\n{Acorn|10|0|0|0|0|1|0|0\r\n"
              "a\r\nb\r\n07000F0E0C090A\r\nCAT|1,1|KHU\r\n{/Acorn}\r\n[/PUZZLES]\r\n");
    LineReader reader(dir.Path() / "TXPUZ.DAT");
    LoadCatalogue(cat, reader);
    db.player_index.Append("[P1|Ann|05022026|01032026|3725|12|3|2]");
    db.current_player = 1;
    DrawBackdrop(t.screen);
  }
  void ShipWords() { std::filesystem::copy_file(kShippedWords, dir.Path() / "TXWORDS.DAT"); }
  std::optional<Go> Run() {
    try {
      return GameSelectMenu(ctx).go;
    } catch (const testing::ScriptEnded&) {
      return std::nullopt;
    }
  }
  std::string BoxRow(int row) const { return Cells(t.screen, row, 39, 76); }
  // text on a row of the box from column 44, the rest of the row blank.
  static std::string Padded(const std::string& text) {
    std::string row = std::string(5, ' ') + text;
    row.resize(38, ' ');
    return row;
  }
};

std::string DoneOn(const std::string& day) { return "Daily " + day + "|1|x|40|9|5|0|0"; }

TEST_F(DailyMenuTest, TheBoxOffersTodaysPuzzleAndShowsTheStreak) {
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(BoxRow(18), Padded("Press D for today's puzzle")) << ScreenDump(t.screen);
  EXPECT_EQ(BoxRow(19), Padded("Daily streak: 0 days, best 0"));
  EXPECT_EQ(t.screen.At(18, 44), (Cell{'P', 7, 0}));
  EXPECT_EQ(t.screen.At(19, 44), (Cell{'D', 9, 0}));
  EXPECT_EQ(t.screen.At(19, 55), (Cell{'k', 9, 0}));
  EXPECT_EQ(t.screen.At(19, 56), (Cell{':', 7, 0}));
  for (int row : {12, 13, 14, 17, 20, 21, 22, 23}) {
    EXPECT_EQ(BoxRow(row), std::string(38, ' ')) << row;
  }
  EXPECT_EQ(Cells(t.screen, 15, 44, 69), "Use Arrow Keys to navigate");

  // The fake clock says 2026-12-21: yesterday's and the day before's are a run of
  // two that today can still extend; an older run of three is the best.
  db.player_puzzles.Append(DoneOn("2026-12-19"));
  db.player_puzzles.Append(DoneOn("2026-12-20"));
  for (const char* d : {"2026-11-01", "2026-11-02", "2026-11-03"}) {
    db.player_puzzles.Append(DoneOn(d));
  }
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(BoxRow(18), Padded("Press D for today's puzzle"));
  EXPECT_EQ(BoxRow(19), Padded("Daily streak: 2 days, best 3"));

  db.player_puzzles.Append(DoneOn("2026-12-21"));
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_EQ(BoxRow(18), Padded("Press D to replay today's puzzle"));
  EXPECT_EQ(BoxRow(19), Padded("Daily streak: 3 days, best 3"));
}

// A catalogue puzzle named as today's puzzle keeps its name and its record: D says
// that today's puzzle is not made, and the streak does not count the catalogue's
// record under that name.
TEST_F(DailyMenuTest, ACataloguePuzzleWithTodaysNameIsNoDailyPuzzle) {
  ShipWords();
  cat.puzzle_headers.Append("{Daily 2026-12-21|8|0|0|0|0}");
  db.player_puzzles.Append(DoneOn("2026-12-20"));
  db.player_puzzles.Append(DoneOn("2026-12-21"));
  t.keys.Keys({"D"});
  EXPECT_EQ(Run(), std::nullopt);
  EXPECT_FALSE(sel.daily);
  EXPECT_EQ(BoxRow(18), Padded("Today's puzzle cannot be made:")) << ScreenDump(t.screen);
  EXPECT_EQ(BoxRow(19), Padded("Daily streak: 1 day, best 1"));
  EXPECT_EQ(BoxRow(20) + BoxRow(21),
            Padded("TXPUZ.DAT has a puzzle named") + Padded("Daily 2026-12-21, the name of"))
      << ScreenDump(t.screen);
}

// A streak too long for the row takes the short form, then a second row: its
// numbers are never cut by the box's edge.
TEST_F(DailyMenuTest, ALongStreakKeepsItsNumbersWhole) {
  const long long today = DaysSinceEpoch(CalendarDate{2026, 12, 21});
  const struct {
    int days;  // daily puzzles done up to yesterday
    const char* row19;
    const char* row20;
  } cases[] = {
      {999, "Daily streak: 999 days, best 999", ""},
      {1000, "Daily streak: 1000 d, best 1000", ""},
      {10000, "Daily streak: 10000 days", "best 10000"},
  };
  for (const auto& c : cases) {
    db.player_puzzles.Clear();
    for (long long d = today - c.days; d < today; ++d) {
      db.player_puzzles.Append(DoneOn(IsoDateText(DateOfDay(d))));
    }
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_EQ(BoxRow(19), Padded(c.row19)) << ScreenDump(t.screen);
    EXPECT_EQ(BoxRow(20), Padded(c.row20)) << c.days;
  }
}

TEST_F(DailyMenuTest, DStartsTheDaysPuzzleAndLeavesTheThreeValuesAlone) {
  ShipWords();
  gen::Lexicon words;
  std::string error;
  ASSERT_TRUE(gen::ReadWordFile(kShippedWords, words, error)) << error;
  for (const char* key : {"D", "d"}) {
    sel = Selection{2, 3, 4};
    t.keys.Keys({Key::kDown, key});
    EXPECT_EQ(Run(), Go::kPlay) << key;
    ASSERT_TRUE(sel.daily) << key;
    EXPECT_EQ(sel.daily->day, (CalendarDate{2026, 12, 21}));
    EXPECT_EQ(sel.daily->name, "Daily 2026-12-21");
    EXPECT_EQ(sel.daily->block, gen::MakeDailyPuzzle(words, {2026, 12, 21}).block);
    EXPECT_EQ(sel.selected_collection, 2);
    EXPECT_EQ(sel.selected_puzzle, 3);
    EXPECT_EQ(sel.collection_position, 4);
    EXPECT_FALSE(sel.Empty());
  }
  // Back in the menu the choice starts afresh: Esc leaves nothing chosen.
  t.keys.Keys({Key::kEscape});
  EXPECT_EQ(Run(), Go::kPlayerSelect);
  EXPECT_TRUE(sel.Empty());
  // A list's puzzle is chosen without today's.
  t.keys.Keys({"D"});
  EXPECT_EQ(Run(), Go::kPlay);
  t.keys.Keys({Key::kEnter, Key::kEnter});
  EXPECT_EQ(Run(), Go::kPlay);
  EXPECT_FALSE(sel.daily);
  EXPECT_EQ(SelectedRef(sel), PuzzleRef::FreePlay(1));
}

TEST_F(DailyMenuTest, AClockAtAnOddDateStillGivesAPuzzle) {
  ShipWords();
  for (const CalendarDate d : {CalendarDate{1970, 1, 1}, CalendarDate{2099, 12, 31},
                               CalendarDate{2028, 2, 29}, CalendarDate{2000, 2, 29}}) {
    t.clock.Set(d.year, d.month, d.day, 23 * 3600 + 59 * 60 + 59.9);
    t.keys.Keys({"D"});
    ASSERT_EQ(Run(), Go::kPlay) << IsoDateText(d) << ScreenDump(t.screen);
    ASSERT_TRUE(sel.daily);
    EXPECT_EQ(sel.daily->day, d);
    Catalogue any;
    const auto loaded = LoadDailyPuzzle(any, *sel.daily);
    ASSERT_TRUE(loaded) << IsoDateText(d);
    EXPECT_EQ(loaded->name, "Daily " + IsoDateText(d));
    EXPECT_GE(loaded->BoardWordsTotal(), 4);
    EXPECT_FALSE(loaded->words.keyword.empty());
  }
}

TEST_F(DailyMenuTest, AWordFileThatCannotBeUsedIsToldAndTheMenuGoesOn) {
  const std::string head = "Tavrix word file: test\r\n[BOARD=10]\r\n";
  const struct {
    const char* what;
    std::optional<std::string> content;  // nothing: no file
    std::vector<std::string> reason;     // rows 20 to 23
  } cases[] = {
      {"missing", std::nullopt, {"cannot read TXWORDS.DAT: No such", "file or directory"}},
      {"empty", "", {"TXWORDS.DAT is empty"}},
      {"hostile", head + "\x1b]0;pwned\x07\r\n", {"TXWORDS.DAT:3: a control", "character"}},
      {"not letters", head + "C@T\r\n", {"TXWORDS.DAT:3: not a word of 3", "to 7 capital letters"}},
      {"too few",
       head + "CAT\r\nACT\r\n",
       {"TXWORDS.DAT holds 2 words; a", "word file holds at least 1000"}},
      {"long lines",
       head + std::string(100000, 'A') + "\r\n",
       {"TXWORDS.DAT:3: a line longer", "than 64 KiB"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir.Path() / "TXWORDS.DAT");
    if (c.content) dir.Write("TXWORDS.DAT", *c.content);
    t.keys.Keys({"D"});
    EXPECT_EQ(Run(), std::nullopt) << c.what;
    EXPECT_FALSE(sel.daily) << c.what;
    EXPECT_EQ(BoxRow(18), Padded("Today's puzzle cannot be made:"))
        << c.what << ScreenDump(t.screen);
    EXPECT_EQ(t.screen.At(18, 44), (Cell{'T', 10, 0})) << c.what;
    EXPECT_EQ(BoxRow(19), Padded("Daily streak: 0 days, best 0")) << c.what;
    for (int row = 20; row <= 23; ++row) {
      const std::size_t k = static_cast<std::size_t>(row - 20);
      EXPECT_EQ(BoxRow(row), Padded(k < c.reason.size() ? c.reason[k] : "")) << c.what << row;
    }
    EXPECT_EQ(Cells(t.screen, 24, 38, 38), "╚") << "the box stays whole";
    EXPECT_EQ(Cells(t.screen, 20, 77, 77), "║");
  }
  // Everything else works: the free-play list opens and its puzzle is chosen; D
  // again says it again.
  t.keys.Keys({"D", Key::kEnter, Key::kEnter});
  EXPECT_EQ(Run(), Go::kPlay);
  EXPECT_EQ(SelectedRef(sel), PuzzleRef::FreePlay(1));
  EXPECT_FALSE(sel.daily);
}

TEST_F(DailyMenuTest, AnUnreadableWordFileIsToldByName) {
  for (const auto& c : testing::kUnreadableFiles) {
    testing::TempDir other;
    DataDir other_data{other.Path()};
    GameSelectContext other_ctx{t.io, other_data, cat, db, sel};
    c.make(other.Path() / "TXWORDS.DAT");
    t.keys.Keys({"D"});
    EXPECT_THROW(GameSelectMenu(other_ctx), testing::ScriptEnded) << c.kind;
    EXPECT_EQ(BoxRow(18), Padded("Today's puzzle cannot be made:")) << c.kind;
    const std::string reason = BoxRow(20) + BoxRow(21);
    EXPECT_NE(reason.find("TXWORDS.DAT"), std::string::npos) << c.kind << reason;
    EXPECT_EQ(reason.find(other.Path().string()), std::string::npos) << reason;
    EXPECT_FALSE(sel.daily);
  }
}

}  // namespace
}  // namespace tavrix
