// The completion and failure screens.
#include "play/end_screens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "console/draw.h"
#include "console/extension_line.h"
#include "console/input.h"
#include "console/keys.h"
#include "console/screen_loop.h"
#include "console/screen_parts.h"
#include "data/art.h"
#include "data/daily_record.h"
#include "data/date_text.h"
#include "data/fields.h"
#include "data/records.h"
#include "play/end_layout.h"
#include "play/finished_game.h"
#include "play/play_layout.h"
#include "play/share_text.h"

namespace tavrix {

namespace {

namespace el = end_layout;
using play_layout::kLastColumn;

// Box b drawn in style.
void DrawBoxAt(Console& con, const el::Box& b, BoxStyle style) {
  DrawBox(con, b.left, b.top, b.right, b.bottom, style);
}

// How the completion screen's keys act.
enum class EndState {
  kNextFreePlay = 1,  // free play, a next puzzle exists
  kLastFreePlay = 2,  // free play, the last puzzle
  kNextInCollection = 3,
  kLastInCollection = 4,
  kDaily = 5,  // today's puzzle: a retry or the menu
};

void Text(Console& con, int row, int col, std::string_view text) {
  WriteClipped(con, row, col, text, kLastColumn);
}

constexpr std::string_view kWordsKeyText = "Press W for the words";

// The offer of the puzzle's words, when the program can show them: on the first
// of rows whose cells for it the screen left blank, else nowhere (a picture the
// screen drew there stays whole).
void WordsKeyLine(PlayContext& ctx, std::span<const int> rows, int col) {
  if (!ctx.show_words) return;
  Console& con = ctx.io.screen;
  con.SetColour(colour::kResting);
  WriteOnBlankRow(con, rows, col, kWordsKeyText, colour::kResting);
}

// The words of the puzzle as the words screen lists them.
std::vector<PuzzleWord> PuzzleWords(const WordTable& table) {
  std::vector<PuzzleWord> words;
  for (const WordEntry& w : table.words) {
    if (w.text.empty()) continue;
    const PuzzleWordKind kind = w.kind == WordKind::kKeyword ? PuzzleWordKind::kKeyword
                                : w.kind == WordKind::kBag   ? PuzzleWordKind::kBag
                                                             : PuzzleWordKind::kBoard;
    words.push_back({w.text, kind, w.found});
  }
  return words;
}

const std::string kKeyY = "Y";
const std::string kKeyR = "R";
const std::string kKeyS = "S";
const std::string kKeyW = "W";

// The texts by which the end screens name a key, and that key: a click on one of
// them presses it (any key, where a text asks for any).
struct NamedKey {
  std::string_view text;
  const std::string* key;
};
const NamedKey kNamedKeys[] = {
    {"Press; Y for next puzzle", &kKeyY},
    {"R to retry this puzzle", &kKeyR},
    {"Press Y to play the next puzzle", &kKeyY},
    {"Press ESC to return to the menu", &Key::kEscape},
    {"S to share the result", &kKeyS},
    {"Press Y to Retry", &kKeyY},
    {"Any other key returns to menu", &Key::kEscape},
    {kWordsKeyText, &kKeyW},
    {"Press any key to continue..", &Key::kEnter},
    {"Any key to to continue", &Key::kEnter},
    {"Press a key..", &Key::kEnter},
};

// An end screen waiting for its key: a key, or a click on a text that names one.
class EndKeyWait : public LoopScreen {
 public:
  explicit EndKeyWait(const Console& con) : con_(con) {}
  Step Handle(const Event& e, std::optional<int> region) override {
    if (e.IsKey()) {
      key = e.key;
    } else if (e.IsClick() && region) {
      key = *kNamedKeys[static_cast<std::size_t>(*region)].key;
    } else {
      return Step::kStay;
    }
    return Step::kDone;
  }
  std::vector<Region> Regions() const override {
    std::vector<Region> regions;
    for (std::size_t i = 0; i < std::size(kNamedKeys); ++i) {
      const auto at = TextRegion(con_, kNamedKeys[i].text, static_cast<int>(i));
      if (at) regions.push_back(*at);
    }
    return regions;
  }
  std::string key;

 private:
  const Console& con_;
};

// Waits for a key of an end screen. W shows the puzzle's words (where the program
// can) over the screen, which is put back as it was and the wait goes on: so W is
// the one key that an end screen waiting for any key does not take. Any other key
// is returned.
std::string WaitEndKey(PlayContext& ctx, const PlaySession& game) {
  Console& con = ctx.io.screen;
  for (;;) {
    EndKeyWait wait(con);
    RunScreen(ctx.io, wait);
    if (!ctx.show_words || (wait.key != "W" && wait.key != "w")) return wait.key;
    const Console below = con;
    ctx.show_words(PuzzleWords(game.Words()));
    con.PutBack(below);
  }
}

// The player's tables as the end screens save them; a failed save is told on row 24.
PlayerStore Store(PlayContext& ctx) {
  Io& io = ctx.io;
  return {ctx.players, ctx.dir, ctx.files, io.clock,
          [&io](const std::string& message) { ShowSaveError(io, message); }};
}

// The row of the summary line a record mark stands beside.
int MarkRow(char mark) {
  switch (mark) {
    case 'T':
      return el::kTimeRow;
    case 'W':
      return el::kSpeedRow;
    case 'I':
      return el::kInvalidRow;
    default:
      return el::kBagRow;
  }
}

void Summary(Console& con, const PlaySession& game, long long wpm) {
  con.SetColour(colour::kResting);
  Text(con, el::kTimeRow, el::kSummaryColumn, "Time Taken: " + MinSecText(game.ElapsedSeconds()));
  con.MoveTo(el::kSpeedRow, el::kSummaryColumn);
  con.Write("Speed:");
  con.WriteNumber(wpm);
  con.WriteLine("WPM");
  con.MoveTo(el::kInvalidRow, el::kSummaryColumn);
  con.Write("Invalid/Duplicate Attempts:");
  con.WriteNumber(game.InvalidAttempts());
  con.MoveTo(el::kBagRow, el::kSummaryColumn);
  if (game.HasBagWords()) {
    con.Write("Bag Words:");
    con.WriteNumber(game.BagWordsFound());
    con.Write("of");
    con.WriteNumberLine(game.BagWordsTotal());
  } else {
    con.Write("Bag Words: None in this puzzle");
  }
  Text(con, el::kKeywordRow, el::kSummaryColumn,
       "Keyword Found at: " + MinSecText(game.KeywordFoundAt()));
}

void DrawLoadingBoxNow(Io& io) {
  DrawLoadingBox(io.screen);
  io.display.Show();
}

// The free-play ending: names the puzzle and offers the next one while there is one.
EndState FreePlayEnding(Console& con, const LoadedPuzzle& puzzle) {
  con.SetColour(colour::kKeyName);
  con.MoveTo(el::kFreePlayTitle.row, el::kFreePlayTitle.col);
  con.Write("Free Play (#");
  con.WriteNumber(puzzle.ref.puzzle);
  con.Write("of");
  con.WriteNumber(puzzle.free_play_count);
  con.Write(") ");
  // " Complete!" must fit too.
  WriteClipped(con, con.CursorRow(), con.CursorCol(), puzzle.name, kLastColumn - 10);
  con.WriteLine(" Complete!");
  con.SetColour(colour::kKeyName);
  con.MoveTo(el::kNextUpRow, el::kOfferColumn);
  if (puzzle.next) {
    con.Write(" Next Up: ");
    // And the blank after it.
    WriteClipped(con, con.CursorRow(), con.CursorCol(), puzzle.next_name, kLastColumn - 1);
    con.WriteLine(" ");
    con.SetColour(colour::kResting);
    Text(con, el::kNextKeyRow, el::kOfferColumn, "Press; Y for next puzzle");
    Text(con, el::kMenuKeyRow, el::kOfferColumn, "ESC to return to menu");
    Text(con, el::kRetryKeyRow, el::kOfferColumn, "R to retry this puzzle");
    DrawBoxAt(con, el::kOfferBox, BoxStyle::kSingle);
    return EndState::kNextFreePlay;
  }
  Text(con, el::kFinalRow, el::kOfferColumn, "Final Free Play Puzzle!");
  con.SetColour(colour::kResting);
  DrawBoxAt(con, el::kFinalBox, BoxStyle::kDouble);
  Text(con, el::kFinalKeyRow, el::kOfferColumn, "Any key to to continue");
  return EndState::kLastFreePlay;
}

// The congratulations for a completed collection (the fanfare is started by the
// caller, so that a redraw is silent).
void DrawCongratulations(PlayContext& ctx, const std::string& collection) {
  Console& con = ctx.io.screen;
  con.SetColour(colour::kResting);
  con.ClearScreen();
  con.SetForeground(colour::kWarning.fg);
  DrawArt(con, LoadArtSection(ctx.dir, "[TAVRIX=COLWIN]"), el::kCollectionWon.col,
          el::kCollectionWon.row, ArtMode::kOpaque);
  const ArtLines tick = LoadArtSection(ctx.dir, "[TAVRIX=TICK]");
  DrawArt(con, tick, el::kTickTop.col, el::kTickTop.row, ArtMode::kOpaque);
  DrawArt(con, tick, el::kTickBottom.col, el::kTickBottom.row, ArtMode::kOpaque);
  DrawArt(con, LoadArtSection(ctx.dir, "[TAVRIX=STAR]"), el::kCongratulationsStar.col,
          el::kCongratulationsStar.row, ArtMode::kOpaque);
  con.SetForeground(colour::kResting.fg);
  Text(con, el::kCongratulationsRow, el::kCongratulationsColumn, "Congratulations!");
  Text(con, el::kCompletedRow, el::kCongratulationsColumn,
       "You have completed the " + collection + " Collection");
  Text(con, el::kContinue.row, el::kContinue.col, "Press any key to continue..");
  WordsKeyLine(ctx, el::kCongratulationsWordsRows, el::kCongratulationsWordsColumn);
}

// The collection ending: the next puzzle (unlocked when the marks just grew) or,
// after the last one, the way out. Draws only: the progress is applied, the tunes
// started and the selection moved by the caller.
EndState CollectionEnding(PlayContext& ctx, const LoadedPuzzle& puzzle, bool progressed) {
  Console& con = ctx.io.screen;
  if (!puzzle.next) {
    Text(con, el::kPressAKey.row, el::kPressAKey.col, "Press a key..");
    return EndState::kLastInCollection;
  }
  con.SetForeground(play_colour::kRecord);
  if (progressed) {
    Text(con, el::kNextPuzzleRow, el::kCollectionColumn, "Unlocked a Puzzle: " + puzzle.next_name);
    con.SetForeground(play_colour::kBlinkingStar);
    DrawArt(con, LoadArtSection(ctx.dir, "[TAVRIX=STAR]"), el::kUnlockedStar.col,
            el::kUnlockedStar.row, ArtMode::kOpaque);
    con.SetForeground(colour::kResting.fg);
  } else {
    Text(con, el::kNextPuzzleRow, el::kCollectionColumn, "Next Puzzle: " + puzzle.next_name);
  }
  // The box takes the colour the text before it left.
  DrawBoxAt(con, el::kCollectionBox, BoxStyle::kSingle);
  con.SetForeground(colour::kResting.fg);
  Text(con, el::kPlayKeyRow, el::kCollectionColumn, "Press Y to play the next puzzle");
  Text(con, el::kEscapeKeyRow, el::kCollectionColumn, "Press ESC to return to the menu");
  return EndState::kNextInCollection;
}

// The daily puzzle's ending: its name, the player's streak with it, and a retry or
// the way back (nothing comes after it).
EndState DailyEnding(PlayContext& ctx, const LoadedPuzzle& puzzle) {
  Console& con = ctx.io.screen;
  con.SetColour(colour::kKeyName);
  Text(con, el::kFreePlayTitle.row, el::kFreePlayTitle.col, puzzle.title + " Complete!");
  const DailyStreak streak = StreakOf(ctx.players.player_puzzles, puzzle.ref.day, &ctx.catalogue);
  // Inside the box, a blank on either side; a streak too long for the row goes on to
  // the free row under it, its numbers never cut.
  const int room = kLastColumn - 2 - el::kOfferColumn + 1 - 2;
  int row = el::kNextUpRow;
  for (const std::string& line : StreakLines(streak, "Streak", room)) {
    WriteClipped(con, row++, el::kOfferColumn, " " + line + " ", kLastColumn - 2);
  }
  con.SetColour(colour::kResting);
  Text(con, el::kNextKeyRow, el::kOfferColumn, "R to retry this puzzle");
  Text(con, el::kMenuKeyRow, el::kOfferColumn, "ESC to return to menu");
  Text(con, el::kShareKeyRow, el::kOfferColumn, "S to share the result");
  DrawBoxAt(con, el::kOfferBox, BoxStyle::kSingle);
  return EndState::kDaily;
}

// The daily puzzle's result line, spoiler-free: offered to the terminal's
// clipboard and shown on its row, where it can be selected by hand too (unless a
// larger picture took the row).
std::string ShareResult(PlayContext& ctx, const LoadedPuzzle& puzzle, const PlaySession& game) {
  const DailyStreak streak = StreakOf(ctx.players.player_puzzles, puzzle.ref.day, &ctx.catalogue);
  std::string text =
      ShareText(ShareFactsOf(game, puzzle.ref.day, streak.current), !ctx.io.display.ShowsUnicode());
  ctx.io.display.OfferToClipboard(text);
  return text;
}

void DrawShareLine(Console& con, const std::string& text) {
  const el::Place at = el::kShareLine;
  WriteOnBlankRow(con, {at.row}, at.col, text.substr(0, kLastColumn - at.col + 1), colour::kBright);
}

// Waits for the key that the completion screen's state takes.
ScreenResult CompletionKeys(PlayContext& ctx, const LoadedPuzzle& puzzle, const PlaySession& game,
                            EndState state, std::string& shared) {
  Console& con = ctx.io.screen;
  for (;;) {
    const std::string key = WaitEndKey(ctx, game);
    switch (state) {
      case EndState::kNextFreePlay:
        if (key == Key::kEscape) return BackToMenu(con);
        if (key == "Y" || key == "y") {
          DrawLoadingBoxNow(ctx.io);
          Select(ctx.selection, *puzzle.next);
          return GoTo(Go::kPlayNow);
        }
        if (key == "R" || key == "r") {
          DrawLoadingBoxNow(ctx.io);
          return GoTo(Go::kPlayNow);
        }
        break;
      case EndState::kNextInCollection:
        if (key == "Y" || key == "y") return GoTo(Go::kPlayNow);
        if (key == Key::kEscape) return BackToMenu(con);
        break;
      case EndState::kDaily:
        if (key == Key::kEscape) return BackToMenu(con);
        if (key == "S" || key == "s") {
          shared = ShareResult(ctx, puzzle, game);
          DrawShareLine(con, shared);
        }
        if (key == "R" || key == "r") {
          DrawLoadingBoxNow(ctx.io);
          return GoTo(Go::kPlayNow);
        }
        break;
      case EndState::kLastFreePlay:
      case EndState::kLastInCollection:
        return BackToMenu(con);
    }
  }
}

// Clears the screen for the completion screen and draws its title picture and the
// picture's box, centred on column 40 (a picture wider than the screen keeps the
// box on the screen).
void CompletionPicture(PlayContext& ctx) {
  Console& con = ctx.io.screen;
  con.SetColour(colour::kResting);
  con.ClearScreen();
  con.SetColour(colour::kBright);
  const ArtLines art = LoadArtSection(ctx.dir, "[TAVRIX=PUZCOMPLETE]");
  const int width = static_cast<int>(std::min<std::size_t>(art[1].size(), 1000));
  const int x = std::max(3, 40 - CeilDiv(width, 2));
  DrawArt(con, art, x, el::kPictureRow, ArtMode::kOpaque);
  DrawBox(con, x - el::kPictureBoxBefore, el::kPictureBoxTop, x + el::kPictureBoxAfter,
          el::kPictureBoxBottom, BoxStyle::kSingle);
}

}  // namespace

ScreenResult BackToMenu(Console& con) {
  DrawBackdrop(con);
  return GoTo(Go::kGameSelect);
}

namespace {

// What the completion screen shows besides the game's figures: worked out (and
// saved) as it is first drawn, and drawn again as it was after the words are shown.
struct Completion {
  std::string marks;        // the records this game improved
  bool progressed = false;  // the collection's marks grew
  EndState state = EndState::kLastFreePlay;
  std::string shared;  // the daily result line, once shown
};

// The summary with its record marks.
void DrawSummary(Console& con, const PlaySession& game, const std::string& marks) {
  const GameResult result = game.Result();
  Summary(con, game, WordsPerMinute(result.words_found, result.elapsed_seconds));
  for (char mark : marks) {
    con.SetForeground(play_colour::kRecord);
    Text(con, MarkRow(mark), el::kMarkColumn, "RECORD");
    con.SetForeground(colour::kResting.fg);
  }
}

// The ending of the free play or the collection, and the offer of the words.
void DrawEnding(PlayContext& ctx, const LoadedPuzzle& puzzle, Completion& done) {
  if (puzzle.ref.IsDaily()) {
    done.state = DailyEnding(ctx, puzzle);
  } else {
    done.state = puzzle.ref.IsCollection() ? CollectionEnding(ctx, puzzle, done.progressed)
                                           : FreePlayEnding(ctx.io.screen, puzzle);
  }
  WordsKeyLine(ctx, el::kCompletionWordsRows, el::kCompletionWordsColumn);
}

}  // namespace

ScreenResult PuzzleComplete(PlayContext& ctx, const LoadedPuzzle& puzzle, const PlaySession& game) {
  CompletionPicture(ctx);
  PlayerStore store = Store(ctx);
  Completion done;
  done.marks = ApplyCompletion(store, puzzle, game);
  DrawSummary(ctx.io.screen, game, done.marks);
  done.progressed = ApplyCollectionProgress(store, puzzle);
  if (done.progressed) PlayTune(ctx.tunes, ctx.io.sound, tune::kProgress);
  DrawEnding(ctx, puzzle, done);
  if (puzzle.ref.IsCollection() && puzzle.next) {
    if (done.progressed) PlayTune(ctx.tunes, ctx.io.sound, tune::kUnlocked);
    Select(ctx.selection, *puzzle.next);
  }
  // Keys typed before the summary could be seen were meant for the play screen.
  DropWaitingKeys(ctx.io);
  if (done.state == EndState::kLastInCollection && done.progressed) {
    // The collection has just been completed: a key, then the congratulations.
    WaitEndKey(ctx, game);
    DrawCongratulations(ctx, puzzle.collection);
    PlayTuneRegardless(ctx.tunes, ctx.io.sound, tune::kCollectionDone);
    DropWaitingKeys(ctx.io);
  }
  return CompletionKeys(ctx, puzzle, game, done.state, done.shared);
}

namespace {

// The retry question and its keys, from the failure layout's rows.
void RetryQuestion(Console& con, const el::FailLayout& at) {
  Text(con, at.question_row, el::kFailColumn, "Would you like to retry?");
  Text(con, at.retry_row, el::kFailColumn, "Press Y to Retry");
  Text(con, at.other_key_row, el::kFailColumn, "Any other key returns to menu");
}

}  // namespace

namespace {

// How far a lost game got: "Found 5 of 8 board words, 3 bag words" (no bag words
// when the puzzle has none).
std::string ProgressText(const PlaySession& game) {
  const auto words = [](long long n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? " word" : " words");
  };
  std::string text = "Found " + std::to_string(game.BoardWordsFound()) + " of " +
                     words(game.BoardWordsTotal(), "board");
  if (game.HasBagWords()) text += ", " + words(game.BagWordsFound(), "bag");
  return text;
}

// The rows after the first of rows where the offer of the words stands, or would
// stand when it is offered: the screen is laid out the same either way.
std::span<const int> RowsUnderWordsKey(const Console& con, std::span<const int> rows, int col) {
  const auto at = std::find_if(rows.begin(), rows.end(), [&](int row) {
    return CellsBlank(con, row, col, static_cast<int>(kWordsKeyText.size()));
  });
  return at == rows.end() ? std::span<const int>{} : std::span<const int>(at + 1, rows.end());
}

// The line of how far the game got, at the texts' column on the first of rows
// that the screen left blank where the line stands (else on none): a larger
// picture, or the offer of the words, keeps its cells.
void ProgressLine(Console& con, const PlaySession& game, std::span<const int> rows) {
  WriteOnBlankRow(con, rows, el::kFailColumn, ProgressText(game), colour::kResting);
}

// The failure screen for reason; save (when given) runs where the screen saves the
// player, so that a failed save is told over what is drawn by then.
void DrawFailure(PlayContext& ctx, const PlaySession& game, FailReason reason,
                 const std::function<void()>& save) {
  Console& con = ctx.io.screen;
  con.SetColour(colour::kResting);
  con.ClearScreen();
  con.SetColour(colour::kBright);
  const el::FailLayout& at = reason == FailReason::kTimeLimit ? el::kTimeFail : el::kTriesFail;
  if (reason == FailReason::kTimeLimit) {
    DrawArt(con, LoadArtSection(ctx.dir, "[TAVRIX=PUZFAILTIME]"), el::kTimePictureColumn,
            at.picture_row, ArtMode::kOpaque);
    con.WriteLine();
    con.SetForeground(colour::kBright.fg);
    Text(con, at.message_row, el::kFailColumn, "Time Limit Reached!");
    con.SetForeground(colour::kResting.fg);
    DrawBoxAt(con, at.box, BoxStyle::kSingle);
    if (save) save();
    RetryQuestion(con, at);
  } else {
    const ArtLines art = LoadArtSection(ctx.dir, "[TAVRIX=PUZFAILINV]");
    const double half = static_cast<double>(std::min<std::size_t>(art[1].size(), 1000)) / 2;
    const int x = std::max(1, 40 - static_cast<int>(std::nearbyint(half)));
    DrawArt(con, art, x, at.picture_row, ArtMode::kOpaque);
    Text(con, at.message_row, el::kFailColumn, "Invalid try limit reached!");
    DrawArt(con, LoadArtSection(ctx.dir, "[TAVRIX=TEDDY]"), el::kTeddy.col, el::kTeddy.row,
            ArtMode::kOpaque);
    con.SetColour(colour::kResting);
    RetryQuestion(con, at);
    DrawBoxAt(con, at.box, BoxStyle::kSingle);
    if (save) save();
  }
  std::vector<int> rows;
  for (int row = at.box.bottom + 1; row <= el::kLastWordsRow; ++row) rows.push_back(row);
  const std::span<const int> under = RowsUnderWordsKey(con, rows, el::kFailColumn);
  WordsKeyLine(ctx, rows, el::kFailColumn);
  ProgressLine(con, game, under);
}

}  // namespace

ScreenResult PuzzleFailed(PlayContext& ctx, const PlaySession& game, FailReason reason) {
  PlayerStore store = Store(ctx);
  DrawFailure(ctx, game, reason, [&] { ApplyFailure(store, game); });
  // Keys typed before the failure could be seen were meant for the play screen.
  DropWaitingKeys(ctx.io);
  const std::string key = WaitEndKey(ctx, game);
  if (key == "Y" || key == "y") {
    DrawBackdrop(ctx.io.screen);
    return GoTo(Go::kPlayNow);
  }
  return BackToMenu(ctx.io.screen);
}

}  // namespace tavrix
