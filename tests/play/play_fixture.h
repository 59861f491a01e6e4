// A small catalogue, picture file and player database in a temporary folder, and
// a play context over them with scripted keys, a fake clock, fake random numbers
// and recorded tunes.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/tunes/tunes.h"
#include "data/catalogue.h"
#include "data/line_reader.h"
#include "data/player_db.h"
#include "data/safe_file.h"
#include "data/selection.h"
#include "play/play_screen.h"
#include "support/failing_ops.h"
#include "support/testkit.h"

namespace tavrix::testing {

// The lines, each ending with CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// One puzzle block: header fields after the name ("30|0|0|0|0|2|1|2"), the
// theme and the word lines.
struct PuzzleBlock {
  std::string name;
  std::string fields;
  std::vector<std::string> words;
  std::string theme = "15000700000007";
};

// Free-play puzzles: Letters (keyword LETTER, three board words, two bag words),
// Timed (CATS, a time limit of 60 s and two invalid tries) and Small (CATS, the
// last free-play puzzle). Then the collection Trio of three puzzles (DOGS each).
inline std::vector<PuzzleBlock> FixturePuzzles() {
  return {
      {"Letters",
       "30|0|0|0|0|2|1|2",
       {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"}},
      {"Timed", "70|0|60|2|0|1|1|0", {"CATS|1,1|KHU", "CAT|1,1|PVU"}},
      {"Small", "10|0|0|0|0|1|1|0", {"CATS|1,1|KHU", "CAT|1,1|PVU"}},
      {"Trio One", "20|0|0|0|0|1|0|0", {"DOGS|1,1|KHU"}},
      {"Trio Two", "20|0|0|0|0|1|0|0", {"DOGS|1,1|KHU"}},
      {"Trio Three", "20|0|0|0|0|1|0|0", {"DOGS|1,1|KHU"}},
  };
}

inline std::string CatalogueText(const std::vector<PuzzleBlock>& puzzles, int free_play,
                                 const std::string& collections) {
  std::vector<std::string> lines{"[FREEPLAY]"};
  for (int i = 0; i < free_play; ++i) lines.push_back(puzzles[static_cast<std::size_t>(i)].name);
  lines.push_back("[/FREEPLAY]");
  lines.push_back("[COLLECTIONS]");
  lines.push_back(collections);
  lines.push_back("[/COLLECTIONS]");
  lines.push_back("[PUZZLES]");
  for (const PuzzleBlock& p : puzzles) {
    lines.push_back("{" + p.name + "|" + p.fields);
    lines.push_back("made for the play tests");
    lines.push_back("-");
    lines.push_back(p.theme);
    for (const auto& w : p.words) lines.push_back(w);
    lines.push_back("{/" + p.name + "}");
  }
  lines.push_back("[/PUZZLES]");
  return CrLf(lines);
}

inline const std::string kTrio = "{Trio|3}\r\nTrio One|1\r\nTrio Two|2\r\nTrio Three|3\r\n{/Trio}";

inline const std::string kGraphics = CrLf({
    "[TAVRIX=PUZCOMPLETE]",
    "**** PUZZLE COMPLETE ****",  // 25 wide: drawn from column 27
    "[/TAVRIX=PUZCOMPLETE]",
    "[TAVRIX=STAR]",
    "  *  ",
    "*****",
    "[/TAVRIX=STAR]",
    "[TAVRIX=COLWIN]",
    "COLLECTION WON",
    "[/TAVRIX=COLWIN]",
    "[TAVRIX=TICK]",
    "\\/",
    "[/TAVRIX=TICK]",
    "[TAVRIX=PUZFAILTIME]",
    "OUT OF TIME",
    "[/TAVRIX=PUZFAILTIME]",
    "[TAVRIX=PUZFAILINV]",
    "TOO MANY TRIES",  // 14 wide: drawn from column 33
    "[/TAVRIX=PUZFAILINV]",
    "[TAVRIX=TEDDY]",
    "(o.o)",
    "[/TAVRIX=TEDDY]",
    "[BACKGROUND=DOTS]",
    ".:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:.:",
    "[/BACKGROUND=DOTS]",
});

inline const std::string kPlayerFile = CrLf({
    "[P1|Ann|01012026|01012026|100|10|2|3]",
    "{COLLECTIONS}",
    "{/COLLECTIONS}",
    "{PUZZLES}",
    "{/PUZZLES}",
    "[/P1]",
});

// The scripted keys, with checks between them: each check runs when the keys
// before it are used up and the screen waits for the next (so the screen shows
// what they did); a check may add further keys.
class CheckedKeyboard : public Keyboard {
 public:
  explicit CheckedKeyboard(ScriptedKeyboard& keys) : keys_(keys) {}
  void Then(std::function<void()> check) { checks_.push_back(std::move(check)); }
  std::string ReadKey() override { return keys_.ReadKey(); }
  Event ReadEvent() override { return keys_.ReadEvent(); }
  bool WaitForInput(double timeout) override {
    while (keys_.Empty() && !checks_.empty()) {
      auto check = std::move(checks_.front());
      checks_.pop_front();
      check();
    }
    return keys_.WaitForInput(timeout);
  }
  bool DropStaleKey(double age) override { return keys_.DropStaleKey(age); }

 private:
  ScriptedKeyboard& keys_;
  std::deque<std::function<void()>> checks_;
};

struct PlayFixture : ::testing::Test {
  TestIo t;
  CheckedKeyboard keys{t.keys};
  Io io{t.screen, keys, t.clock, t.random, t.sound, t.display};
  TempDir dir;
  DataDir data{dir.Path()};
  FailingOps files;
  Catalogue cat;
  PlayerDb players;
  Selection sel;
  Tunes tunes;
  PlayContext ctx{io, data, files, cat, players, sel, tunes, 48};

  void SetUp() override {
    InitTunes(tunes);
    WriteCatalogue(FixturePuzzles(), 3, kTrio);
    dir.Write("GRAPHICS.DAT", kGraphics);
    WritePlayers(kPlayerFile);
    Choose(0, 1);
  }
  void WriteCatalogue(const std::vector<PuzzleBlock>& puzzles, int free_play,
                      const std::string& collections) {
    dir.Write("TXPUZ.DAT", CatalogueText(puzzles, free_play, collections));
    LineReader file(dir.Path() / "TXPUZ.DAT");
    LoadCatalogue(cat, file);
  }
  void WritePlayers(const std::string& text) {
    dir.Write("PLAYER.DAT", text);
    LineReader file(dir.Path() / "PLAYER.DAT");
    LoadPlayerIndex(players, file);
    players.current_player = 1;
    LoadPlayer(players, data, 1);
    ReadPlayerTotals(players);
  }
  void Choose(int collection, int puzzle, int position = 0) {
    sel.selected_collection = collection;
    sel.selected_puzzle = puzzle;
    sel.collection_position = position;
  }
  void Then(std::function<void()> check) { keys.Then(std::move(check)); }
  // Plays until the script runs out (the screen then shows where it stopped).
  void PlayUntilScriptEnds() { EXPECT_THROW(PlayPuzzle(ctx), ScriptEnded) << ScreenDump(t.screen); }
  std::string Text(int row, int from, int to) const { return Cells(t.screen, row, from, to); }
  Cell At(int row, int col) const { return t.screen.At(row, col); }
  // The tunes played, without the "MB" in front.
  std::vector<std::string> Played() const {
    std::vector<std::string> v;
    for (const auto& m : t.sound.played) v.push_back(m.substr(2));
    return v;
  }
  std::string TuneText(int entry) const {
    return tunes.tune_table[static_cast<std::size_t>(entry)];
  }
};

}  // namespace tavrix::testing
