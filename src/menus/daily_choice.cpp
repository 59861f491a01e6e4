// Today's puzzle in the game select menu.
#include "menus/daily_choice.h"

#include <algorithm>

#include "console/draw.h"
#include "gen/daily.h"
#include "gen/practice.h"
#include "gen/word_file.h"
#include "menus/list_layout.h"
#include "words/words_document.h"

namespace tavrix {

namespace {

namespace ml = menu_layout;

// Room on a row of the box from the help lines' column.
constexpr int kWidth = ml::kBoxTextRight - ml::kHelpColumn + 1;

constexpr std::string_view kStreakLabel = "Daily streak";

// text on a row of the box, cut at its right edge.
void BoxText(Console& con, int row, std::string_view text, Colour c) {
  WriteAt(con, row, ml::kHelpColumn, text.substr(0, kWidth), c);
}

void ClearBoxRows(Console& con, int top, int bottom) {
  con.SetColour(colour::kResting);
  ClearRegion(con, ml::kHelpColumn, top, ml::kBoxTextRight, bottom);
}

// The day's puzzle is never played while the catalogue has a puzzle of its name:
// the two would share one record. Why not, or nothing ("" error) when it may be.
gen::DailyPuzzle CatalogueTakesTheName(const Catalogue& cat, const CalendarDate& today) {
  const std::string name = DailyPuzzleName(today);
  if (FindPuzzle(cat, name) == 0) return {};
  return gen::DailyPuzzle{"", "",
                          "TXPUZ.DAT has a puzzle named " + name +
                              ", the name of today's puzzle; it is played from the lists"};
}

}  // namespace

void DrawDailyRows(GameSelectContext& ctx) {
  Console& con = ctx.io.screen;
  const DailyStreak streak =
      StreakOf(ctx.players.player_puzzles, DayOf(ctx.io.clock.Now()), &ctx.catalogue);
  ClearBoxRows(con, ml::kDailyRow, ml::kStreakRow);
  BoxText(con, ml::kDailyRow,
          streak.today_done ? "Press D to replay today's puzzle" : "Press D for today's puzzle",
          colour::kResting);
  // A streak too long for its row goes on to the next, its numbers never cut.
  const std::vector<std::string> lines = StreakLines(streak, kStreakLabel, kWidth);
  if (lines.size() > 1) ClearBoxRows(con, ml::kStreakRow + 1, ml::kStreakRow + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    BoxText(con, ml::kStreakRow + static_cast<int>(i), lines[i], colour::kResting);
  }
  BoxText(con, ml::kStreakRow, kStreakLabel, colour::kLabel);
  ClearBoxRows(con, ml::kPracticeRow, ml::kCalendarRow);
  BoxText(con, ml::kPracticeRow, "Press P for a practice puzzle", colour::kResting);
  BoxText(con, ml::kCalendarRow, "Press C for the calendar", colour::kResting);
  con.SetColour(colour::kResting);
}

namespace {

// The box's rows under the heading say why a puzzle cannot be made.
void ShowReason(Console& con, std::string_view heading, const std::string& why) {
  ClearBoxRows(con, ml::kDailyRow, ml::kDailyRow);
  ClearBoxRows(con, ml::kReasonTop, ml::kReasonBottom);
  BoxText(con, ml::kDailyRow, heading, colour::kWarning);
  int row = ml::kReasonTop;
  for (const auto& line : WrapText(why, kWidth, ml::kReasonBottom - ml::kReasonTop + 1)) {
    BoxText(con, row++, line, colour::kResting);
  }
  con.SetColour(colour::kResting);
}

}  // namespace

std::optional<DailyBlock> MakePractice(const DataDir& dir, Random& random, std::string& why,
                                       long long seed) {
  if (seed == 0) {
    seed = random.Uniform(static_cast<int>(gen::kFirstPracticeSeed),
                          static_cast<int>(gen::kLastPracticeSeed));
  }
  gen::DailyPuzzle made =
      gen::MakePracticePuzzleFromFile(dir.Find(gen::kWordFileName), gen::kWordFileName, seed);
  if (!made.Made()) {
    why = made.error;
    return std::nullopt;
  }
  return DailyBlock{{}, std::move(made.name), std::move(made.block), seed};
}

bool ChoosePractice(GameSelectContext& ctx) {
  std::string why;
  const long long asked = ctx.selection.asked_practice_seed;
  ctx.selection.asked_practice_seed = 0;
  std::optional<DailyBlock> made = MakePractice(ctx.dir, ctx.io.random, why, asked);
  if (made) {
    ctx.selection.daily = std::move(*made);
    return true;
  }
  ShowReason(ctx.io.screen, "No practice puzzle can be made:", why);
  return false;
}

bool ChooseDaily(GameSelectContext& ctx) {
  const CalendarDate today = DayOf(ctx.io.clock.Now());
  const std::filesystem::path file = ctx.dir.Find(gen::kWordFileName);
  gen::DailyPuzzle made = CatalogueTakesTheName(ctx.catalogue, today);
  if (made.error.empty()) made = gen::MakeDailyPuzzleFromFile(file, gen::kWordFileName, today);
  if (made.Made()) {
    ctx.selection.daily = DailyBlock{today, std::move(made.name), std::move(made.block)};
    return true;
  }
  ShowReason(ctx.io.screen, "Today's puzzle cannot be made:", made.error);
  return false;
}

}  // namespace tavrix
