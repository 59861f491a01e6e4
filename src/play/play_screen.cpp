// The play screen: its set-up, the play loop and the judging of submitted words.
#include "play/play_screen.h"

#include <algorithm>
#include <cmath>

#include "console/draw.h"
#include "console/input.h"
#include "console/keys.h"
#include "console/layouts/backdrop_layout.h"
#include "console/screen_loop.h"
#include "data/art.h"
#include "data/loaded_puzzle.h"
#include "data/records.h"
#include "data/word_rules.h"
#include "play/board.h"
#include "play/end_screens.h"
#include "play/finished_game.h"
#include "play/play_state.h"
#include "play/side_panel.h"
#include "play/status_panel.h"
#include "play/wheel.h"

namespace tavrix {

namespace {

namespace pl = play_layout;

// The loop wakes this long after the rounded second changes, so that it sees the change.
constexpr double kWakeMargin = 0.001;

// How the play loop ended: the session says the game has ended, or the player quit.
enum class Outcome { kGoOn, kEnded, kQuit };

// What a click stands for on the play screen: a letter of the wheel (its id is the
// letter's place, 1 to 7) or the key of a line of the key help, the strip (Enter)
// and the quit question's answers.
constexpr int kFirstKeyRegion = 10;
struct KeyRegion {
  int row, left, right;
  const std::string* key;
};
const std::string kYes = "Y";
const std::string kNo = "N";
// The quit question " Quit? [Y/N] " stands from the panel's column: Y and N in it.
constexpr int kQuitYes = play_layout::kPanelLeft + 8;
constexpr int kQuitNo = play_layout::kPanelLeft + 10;

// The second of the minute of a time of day, the time rounded half to even.
int SecondOfMinute(double seconds_of_day) {
  const auto whole = static_cast<long long>(std::nearbyint(seconds_of_day));
  return static_cast<int>(whole % 60);
}

// The key with a small letter turned into a capital (other keys unchanged).
std::string Capitals(std::string key) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
  return key;
}

class Game : public LoopScreen {
 public:
  Game(PlayContext& ctx, PlayState& state, const ArtLines& background)
      : ctx_(ctx),
        con_(ctx.io.screen),
        s_(state),
        background_(background),
        panel_(ctx.status_column) {}

  void Draw() override { SetUp(background_); }
  Step Handle(const Event& e, std::optional<int> region) override;
  // Woken just after the rounded second changes, so that the clock is seen to move.
  double WakeAt() override {
    return NextSecondChange(ctx_.io.clock.SecondsSinceMidnight()) + kWakeMargin;
  }
  std::vector<Region> Regions() const override;
  bool DropsStaleKeys() const override { return false; }
  Outcome End() const { return outcome_; }

 private:
  void SetUp(const ArtLines& background);
  Step Tick();
  Step Key(const std::string& key);
  std::vector<KeyRegion> KeyRegions() const;
  std::string MouseKey(const Event& e, int region) const;
  void ShowKeyHelp() {
    const std::string& header = ctx_.players.player_index[ctx_.players.current_player];
    tavrix::ShowKeyHelp(con_, s_, FieldText(header, PlayerField::kName), ctx_.tunes.sound_on == 1);
  }
  void Panel(PanelLine line) { UpdateStatusPanel(con_, s_, line, panel_); }
  void Tune(int entry) { PlayTune(ctx_.tunes, ctx_.io.sound, entry); }
  void BlankEntry(Colour c);
  Outcome HandleKey(const std::string& key);
  bool WheelKey(const std::string& key);
  bool EntryKey(const std::string& key);
  bool PanelKey(const std::string& key);
  void Hint();
  void Feedback(const tavrix::Feedback& f) { ShowFeedback(con_, s_, f); }
  void Letter(char k);
  Outcome Submit();
  void JudgeWord();
  void SoundSwitch();

  PlayContext& ctx_;
  Console& con_;
  PlayState& s_;
  const ArtLines& background_;
  int panel_;
  Outcome outcome_ = Outcome::kGoOn;
};

void Game::SetUp(const ArtLines& background) {
  const ThemeColours& t = s_.theme;
  con_.SetColour(colour::kResting);
  con_.ClearScreen();
  con_.SetColour(t.Frame());
  DrawBox(con_, backdrop_layout::kFrame, BoxStyle::kDouble);
  DrawPlayFrame(con_, pl::kFrameDivider);
  con_.SetColour(t.Board());
  DrawBoard(con_, s_.session.Words(), t);
  // plain: the board stands alone
  const BackgroundMode decoration = ctx_.display.plain ? BackgroundMode::kNone : t.Background();
  if (decoration == BackgroundMode::kPattern) {
    con_.SetColour(t.Decoration());
    FillPattern(con_, t.background);
    con_.SetColour(colour::kResting);
  } else if (decoration == BackgroundMode::kArt) {
    con_.SetColour(t.Decoration());
    DrawArt(con_, background, kBoardLeft, kBoardTop, ArtMode::kOverBlanks);
    con_.SetColour(colour::kResting);
  }
  SetUpStatusPanel(con_, s_, panel_);
  ShowKeyHelp();
  s_.tile_letters = ShuffleLetters(ctx_.io.random, s_.session.Keyword());
  DrawTileWheel(con_, s_.tile_letters);
  DrawTypedStrip(con_, s_);
  // The feedback line keeps what the screen drew under it.
  s_.feedback_line = ExtensionLine(con_, pl::kFeedbackRow, panel_, pl::kFeedbackWidth);
  s_.last_second = SecondOfMinute(ctx_.io.clock.SecondsSinceMidnight());
  s_.entry_text.clear();
  s_.quit_pending = false;
  con_.SetColour(colour::kResting);
}

// The clock: one step per change of the second seen (a loop held up for several
// seconds counts one); the game may end with it.
Step Game::Tick() {
  const int second = SecondOfMinute(ctx_.io.clock.SecondsSinceMidnight());
  if (second == s_.last_second) return Step::kStay;
  s_.session.SecondPasses();
  Panel(PanelLine::kClock);
  s_.last_second = second;
  if (s_.session.Playing()) return Step::kStay;
  outcome_ = Outcome::kEnded;
  return Step::kDone;
}

Step Game::Handle(const Event& e, std::optional<int> region) {
  if (e.kind == EventKind::kTick) return Tick();
  if (e.IsKey()) return Key(Capitals(e.key));
  if (e.IsMouse() && region) {
    const std::string key = MouseKey(e, *region);
    if (!key.empty()) return Key(key);
  }
  return Step::kStay;
}

Step Game::Key(const std::string& key) {
  if (s_.quit_pending) {
    if (key == "Y") {
      s_.quit_pending = false;
      outcome_ = Outcome::kQuit;
      return Step::kDone;
    }
    if (key == "N") {
      s_.quit_pending = false;
      ShowKeyHelp();
    }
    return Step::kStay;
  }
  outcome_ = HandleKey(key);
  return outcome_ == Outcome::kGoOn ? Step::kStay : Step::kDone;
}

// The lines that stand for a key while they show: the key help's (or the word
// bag's header and pages), the strip, or the quit question's answers alone.
std::vector<KeyRegion> Game::KeyRegions() const {
  constexpr int l = pl::kPanelLeft, r = pl::kPanelRight;
  if (s_.quit_pending) {
    return {{pl::kQuitRow, kQuitYes, kQuitYes, &kYes}, {pl::kQuitRow, kQuitNo, kQuitNo, &kNo}};
  }
  const int n = s_.KeywordLength();
  std::vector<KeyRegion> keys = {
      {pl::kStripRow, StripColumn(n, 1) - 1, StripColumn(n, n) + 1, &Key::kEnter}};
  if (s_.overlay == Overlay::kWordBag) {
    keys.push_back({pl::kHeaderTop, l, r, &Key::kF1});
    keys.push_back({pl::kSoundRow, l, r, &Key::kPageDown});
    return keys;
  }
  if (s_.session.HasBagWords()) keys.push_back({pl::kHeaderBottom, l, r, &Key::kF2});
  keys.push_back({pl::kBackspaceRow, l, r, &Key::kBackspace});
  keys.push_back({pl::kSubmitRow, l, r, &Key::kEnter});
  keys.push_back({pl::kShuffleRow, l, r, &Key::kUp});
  keys.push_back({pl::kHintRow, l, r, &Key::kF3});
  keys.push_back({pl::kRotateRow, l, l, &Key::kLeft});  // the left arrow of "←→"
  keys.push_back({pl::kRotateRow, l + 1, r, &Key::kRight});
  keys.push_back({pl::kSelectRow, l, r, &Key::kSpace});
  keys.push_back({pl::kSoundRow, l, r, &Key::kF4});
  keys.push_back({pl::kQuitRow, l, r, &Key::kEscape});
  return keys;
}

std::vector<Region> Game::Regions() const {
  std::vector<Region> regions;
  const int n = static_cast<int>(s_.tile_letters.size());
  if (!s_.quit_pending) {
    for (int k = 1; k <= n; ++k) {
      const WheelCell at = WheelLetterCell(n, k);
      if (at.row != 0) regions.push_back({at.row, at.col, at.row, at.col, k});
    }
    // The wheel's disc, for the mouse wheel: rows 15 to 20 from column 50.
    regions.push_back({pl::kWheelTop, pl::kWheelLeft, pl::kWheelTop + 5, pl::kWheelLeft + 8, 0});
  }
  const std::vector<KeyRegion> keys = KeyRegions();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const KeyRegion& k = keys[i];
    regions.push_back({k.row, k.left, k.row, k.right, kFirstKeyRegion + static_cast<int>(i)});
  }
  if (s_.overlay == Overlay::kWordBag)
    regions.push_back({pl::kBodyTop, pl::kPanelLeft, pl::kBodyBottom, pl::kPanelRight, -1});
  return regions;
}

// The key a mouse event stands for: a click types a wheel letter or presses a
// line's key; the mouse wheel turns the letter wheel (up as Left, down as Right)
// and pages the word bag.
std::string Game::MouseKey(const Event& e, int region) const {
  const bool wheel_up = e.action == MouseAction::kWheelUp;
  if (e.action == MouseAction::kWheelUp || e.action == MouseAction::kWheelDown) {
    if (region >= 0 && region < kFirstKeyRegion) return wheel_up ? Key::kLeft : Key::kRight;
    if (s_.overlay == Overlay::kWordBag) return wheel_up ? Key::kPageUp : Key::kPageDown;
    return "";
  }
  if (!e.IsClick()) return "";
  if (region >= 1 && region < kFirstKeyRegion) {
    return std::string(1, s_.tile_letters[static_cast<std::size_t>(region - 1)]);
  }
  const std::vector<KeyRegion> keys = KeyRegions();
  const auto i = static_cast<std::size_t>(region - kFirstKeyRegion);
  return region >= kFirstKeyRegion && i < keys.size() ? *keys[i].key : "";
}

// The label is written in the panel's own colours, whatever a typed letter left.
void Game::SoundSwitch() {
  const std::string_view label = ToggleSound(ctx_.tunes, ctx_.io.sound);
  con_.MoveTo(pl::kSoundRow, pl::kPanelLeft);
  con_.SetColour(colour::kBright);
  con_.Write("F4");
  con_.SetColour(colour::kResting);
  con_.Write(label);
}

void Game::BlankEntry(Colour c) {
  con_.SetColour(c);
  const int n = s_.KeywordLength();
  for (int i = 1; i <= s_.EntryLength(); ++i) {
    con_.MoveTo(pl::kStripRow, StripColumn(n, i));
    con_.Write(" ");
  }
}

Outcome Game::HandleKey(const std::string& key) {
  if (key == Key::kF4) {
    SoundSwitch();
  } else if (key == Key::kEscape) {
    con_.SetColour(play_colour::kQuitQuestion);
    con_.MoveTo(pl::kQuitRow, pl::kPanelLeft);
    con_.Write(" Quit? [Y/N] ");
    s_.quit_pending = true;
    con_.SetColour(colour::kResting);
    DropWaitingKeys(ctx_.io);  // the answer is a key typed once the question is seen
  } else if (key == Key::kEnter) {
    if (s_.EntryLength() > 2) return Submit();
    // One or two letters are not judged; an empty strip leaves the last feedback.
    if (!s_.entry_text.empty()) Feedback(WordFeedback({}, s_.entry_text));
  } else if (key == Key::kF3 || key == "?") {
    Hint();
  } else if (!WheelKey(key) && !EntryKey(key) && !PanelKey(key) && key.size() == 1 &&
             key[0] >= 'A' && key[0] <= 'Z') {
    Letter(key[0]);
  }
  return Outcome::kGoOn;
}

bool Game::WheelKey(const std::string& key) {
  std::string& tiles = s_.tile_letters;
  if (key == Key::kUp) {
    tiles = ShuffleLetters(ctx_.io.random, tiles);
  } else if (key == Key::kRight) {
    if (!tiles.empty()) std::rotate(tiles.rbegin(), tiles.rbegin() + 1, tiles.rend());
  } else if (key == Key::kLeft) {
    if (!tiles.empty()) std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
  } else {
    return false;
  }
  DrawTileWheel(con_, tiles);
  return true;
}

bool Game::EntryKey(const std::string& key) {
  if (key == Key::kBackspace) {
    if (!s_.entry_text.empty()) {
      con_.SetColour(s_.BoardColour());
      con_.MoveTo(pl::kStripRow, StripColumn(s_.KeywordLength(), s_.EntryLength()));
      con_.Write(" ");
      s_.entry_text.pop_back();
    }
  } else if (key == Key::kDelete) {
    if (!s_.entry_text.empty()) {
      BlankEntry(colour::kKeyName);
      con_.SetColour(colour::kResting);
      s_.entry_text.clear();
    }
  } else if (key == Key::kSpace) {
    if (!s_.tile_letters.empty()) Letter(s_.tile_letters[0]);
  } else {
    return false;
  }
  return true;
}

// The keys of the lower right panel: the key help, the word bag and its pages.
bool Game::PanelKey(const std::string& key) {
  const bool has_bag = s_.session.HasBagWords();
  if (key == Key::kF1 || (key == Key::kTab && s_.overlay == Overlay::kWordBag)) {
    if (s_.overlay == Overlay::kWordBag && has_bag) ShowKeyHelp();
  } else if (key == Key::kF2 || key == Key::kTab) {
    if (s_.overlay == Overlay::kKeyHelp && has_bag) ShowWordBag(con_, s_);
    if (!has_bag) Feedback(NoBagWordsFeedback());
  } else if (key == Key::kPageUp) {
    BagPageUp(con_, s_);
  } else if (key == Key::kPageDown) {
    BagPageDown(con_, s_);
  } else {
    return false;
  }
  return true;
}

// A hint shows its letter on the board and counts as an invalid attempt, or uses
// up a free hint the bag words earned; a refused one only says why.
void Game::Hint() {
  const HintResult hint = s_.session.UseHint();
  CountInTotals(ctx_.players, hint);
  if (hint.Given()) {
    if (hint.free) {
      if (s_.overlay == Overlay::kKeyHelp) ShowHintKey(con_, s_);
    } else {
      Panel(PanelLine::kInvalidAttempts);
    }
    DrawShownCell(con_, hint.cell, HintColour(s_.theme, ctx_.display.mono));
  }
  Feedback(HintFeedback(hint));
}

void Game::Letter(char k) {
  con_.SetColour(s_.BoardColour());
  if (!s_.session.AcceptsLetter(s_.entry_text, k)) return;
  con_.MoveTo(pl::kStripRow, StripColumn(s_.KeywordLength(), s_.EntryLength() + 1));
  con_.Write(std::string(1, k));
  s_.entry_text += k;
  if (!s_.feedback.text.empty()) {
    Feedback({});
    con_.SetColour(s_.BoardColour());  // the colour a typed letter leaves
  }
}

Outcome Game::Submit() {
  BlankEntry(s_.BoardColour());
  JudgeWord();
  if (!s_.session.Playing()) return Outcome::kEnded;
  s_.entry_text.clear();
  return Outcome::kGoOn;
}

// Judges the typed word and shows what the judgement says: the panel line, the
// tune and, for a board word, its letters on the board.
void Game::JudgeWord() {
  if (s_.overlay == Overlay::kWordBag) ShowKeyHelp();
  const Judgement judged = s_.session.Submit(s_.entry_text);
  CountInTotals(ctx_.players, judged);
  if (judged.Invalid()) {
    Panel(PanelLine::kInvalidAttempts);
  } else if (judged.outcome == WordOutcome::kBagWord) {
    Panel(PanelLine::kBagWords);
    if (judged.hint_earned) ShowHintKey(con_, s_);  // the bag closed above
  } else if (judged.Accepted()) {
    Panel(PanelLine::kBoardWords);
  }
  if (judged.Tune() != 0) Tune(judged.Tune());
  if (judged.Accepted() && judged.word->IsBoardWord()) {
    DrawWordCells(con_, s_.theme, *judged.word, false);
  }
  const Colour current{con_.Foreground(), con_.Background()};
  Feedback(WordFeedback(judged, s_.entry_text));
  con_.SetColour(current);  // the feedback leaves the colour as the judging did
}

// A puzzle that cannot be played: says why, waits for a key and goes back.
ScreenResult Refuse(PlayContext& ctx, const std::string& why) {
  Console& con = ctx.io.screen;
  con.SetColour(colour::kResting);
  BackToMenu(con);
  const std::string text = "This puzzle cannot be played: " + why + " - press a key";
  con.SetColour(colour::kWarning);
  WriteClipped(con, pl::kMessageRow, pl::kMessageColumn, text, pl::kLastColumn);
  con.SetColour(colour::kResting);
  WaitKey(ctx.io);
  return BackToMenu(con);
}

// The puzzle the selection names: today's from the block made for it, any other
// from the catalogue.
std::optional<LoadedPuzzle> LoadSelected(PlayContext& ctx) {
  if (ctx.selection.daily) return LoadDailyPuzzle(ctx.catalogue, *ctx.selection.daily);
  return LoadPuzzle(ctx.catalogue, ctx.dir, SelectedRef(ctx.selection));
}

}  // namespace

ScreenResult PlayPuzzle(PlayContext& ctx) {
  const std::optional<LoadedPuzzle> puzzle = LoadSelected(ctx);
  if (!puzzle && ctx.selection.daily) return Refuse(ctx, "today's puzzle was not made whole");
  if (!puzzle) return Refuse(ctx, "it is missing from " + std::string(kCatalogueFile));
  const std::string& keyword = puzzle->words.keyword;
  if (keyword.empty()) return Refuse(ctx, "it has no keyword");
  if (static_cast<int>(keyword.size()) > kLongestKeyword)
    return Refuse(ctx, "its keyword is too long");

  PlayState state(*puzzle);
  ArtLines background;
  if (!state.theme.background.empty() && state.theme.Background() == BackgroundMode::kArt) {
    background = LoadArtSection(ctx.dir, "[BACKGROUND=" + state.theme.background + "]");
  }
  Game game(ctx, state, background);
  RunScreen(ctx.io, game);
  if (game.End() == Outcome::kQuit) return BackToMenu(ctx.io.screen);
  switch (state.session.Outcome()) {
    case GameOutcome::kComplete:
      return PuzzleComplete(ctx, *puzzle, state.session);
    case GameOutcome::kTimeLimit:
      return PuzzleFailed(ctx, state.session, FailReason::kTimeLimit);
    case GameOutcome::kTryLimit:
      return PuzzleFailed(ctx, state.session, FailReason::kInvalidLimit);
    case GameOutcome::kPlaying:
      break;  // the loop ends only with the game
  }
  return BackToMenu(ctx.io.screen);
}

}  // namespace tavrix
