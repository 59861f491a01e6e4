// The calendar screen.
#include "viewer/calendar_screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/draw.h"
#include "console/glyphs.h"
#include "console/keys.h"
#include "console/screen_loop.h"
#include "data/date_text.h"
#include "data/records.h"

namespace tavrix {

namespace {

// Where the calendar's parts stand.
constexpr int kLeft = 3;
constexpr int kTitleRow = 2;
constexpr int kHeadRow = 4;
constexpr int kFirstWeekRow = 5;  // sixteen weeks: rows 5 to 20
constexpr int kAverageRow = 21;
constexpr int kCloseRow = 23;
constexpr int kFirstCell = 15;  // a cell is five columns: " ■21 ", today "[■21]"
constexpr int kCellWidth = 5;
constexpr int kSideColumn = 53;  // the key to the marks, and the figures
constexpr int kLegendRow = 5;
constexpr int kFiguresRow = 10;
constexpr int kLastColumn = 79;

constexpr const char* kWeekdays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The colour roles of the marks: a clean day like a record, a day with tries bright,
// a day not played at rest; today's brackets highlighted.
Colour MarkColour(DayMark m) {
  switch (m) {
    case DayMark::kClean:
      return colour::kWarning;
    case DayMark::kWithTries:
      return colour::kBright;
    case DayMark::kNotPlayed:
    case DayMark::kLater:
      break;
  }
  return colour::kResting;
}

char MarkChar(DayMark m, bool unicode) {
  switch (m) {
    case DayMark::kClean:
      return unicode ? static_cast<char>(glyph::kSquare) : '#';
    case DayMark::kWithTries:
      return unicode ? static_cast<char>(glyph::kHoledSquare) : '+';
    case DayMark::kNotPlayed:
      return unicode ? static_cast<char>(glyph::kMiddleDot) : '-';
    case DayMark::kLater:
      break;
  }
  return ' ';
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void Label(Console& con, int row, int col, std::string_view label, std::string_view value) {
  WriteAt(con, row, col, label, colour::kLabel);
  con.SetColour(colour::kResting);
  WriteClipped(con, row, con.CursorCol(), value, kLastColumn);
}

void DrawDay(Console& con, int row, int col, const CalendarDay& d, bool unicode) {
  if (d.mark == DayMark::kLater) return;
  const Colour c = MarkColour(d.mark);
  WriteAt(con, row, col + 1, std::string(1, MarkChar(d.mark, unicode)) + TwoDigits(d.date.day), c);
  if (d.today) {
    WriteAt(con, row, col, "[", colour::kKeyName);
    WriteAt(con, row, col + kCellWidth - 1, "]", colour::kKeyName);
  }
}

void DrawWeeks(Console& con, const DailyCalendar& c, bool unicode) {
  WriteAt(con, kHeadRow, kLeft, "Week of", colour::kLabel);
  for (int k = 0; k < 7; ++k) {
    WriteAt(con, kHeadRow, kFirstCell + kCellWidth * k + 1, kWeekdays[k], colour::kLabel);
  }
  int row = kFirstWeekRow;
  for (const auto& week : c.weeks) {
    WriteAt(con, row, kLeft, IsoDateText(week[0].date), colour::kResting);
    for (int k = 0; k < 7; ++k) {
      DrawDay(con, row, kFirstCell + kCellWidth * k, week[static_cast<std::size_t>(k)], unicode);
    }
    ++row;
  }
  WriteAt(con, kAverageRow, kLeft, "Average", colour::kLabel);
  for (int k = 0; k < 7; ++k) {
    const auto& avg = c.average_seconds[static_cast<std::size_t>(k)];
    std::string text = avg ? MinSecText(*avg) : "-";
    // From 10:00 on a time needs more than the cell's four columns.
    if (text.size() > static_cast<std::size_t>(kCellWidth - 1)) text = "long";
    text = std::string(static_cast<std::size_t>(kCellWidth - 1) - text.size(), ' ') + text;
    WriteAt(con, kAverageRow, kFirstCell + kCellWidth * k, text, colour::kResting);
  }
}

void DrawSide(Console& con, const DailyCalendar& c, bool unicode) {
  const DayMark marks[] = {DayMark::kClean, DayMark::kWithTries, DayMark::kNotPlayed};
  const char* meanings[] = {" played clean", " played, tries or hints", " not played"};
  for (int i = 0; i < 3; ++i) {
    WriteAt(con, kLegendRow + i, kSideColumn, std::string(1, MarkChar(marks[i], unicode)),
            MarkColour(marks[i]));
    WriteAt(con, kLegendRow + i, kSideColumn + 1, meanings[i], colour::kResting);
  }
  WriteAt(con, kLegendRow + 3, kSideColumn, "[ ]", colour::kKeyName);
  WriteAt(con, kLegendRow + 3, kSideColumn + 3, " today", colour::kResting);

  const auto days = [](long long n) { return std::to_string(n) + (n == 1 ? " day" : " days"); };
  Label(con, kFiguresRow, kSideColumn, "Streak",
        ": " + days(c.streak.current) + ", best " + std::to_string(c.streak.best));
  Label(con, kFiguresRow + 1, kSideColumn, "Days played", ": " + std::to_string(c.days_played));
  Label(con, kFiguresRow + 2, kSideColumn, "Fastest",
        c.fastest_seconds
            ? ": " + MinSecText(*c.fastest_seconds) + " (" + IsoDateText(c.fastest_day) + ")"
            : std::string(": -"));
}

constexpr std::string_view kCloseText = "Press ESC to close";

// The calendar's one key, and the text that names it: a click there presses it.
enum class CalendarAction { kClose };
const KeyTable<CalendarAction>& CalendarKeys() {
  static const KeyTable<CalendarAction> keys{{Key::kEscape, CalendarAction::kClose}};
  return keys;
}
const NamedKey kCalendarNamedKeys[] = {{kCloseText, &Key::kEscape}};

class CalendarScreen : public LoopScreen {
 public:
  CalendarScreen(Console& con, const DailyCalendar& c, std::string name, bool unicode)
      : con_(con), c_(c), name_(std::move(name)), unicode_(unicode) {}
  void Draw() override { DrawCalendar(con_, c_, name_, unicode_); }
  Step Handle(const Event& e, std::optional<int> region) override {
    const std::optional<std::string> key = PressedKey(e, region, kCalendarNamedKeys);
    if (!key || CalendarKeys().Find(*key) != CalendarAction::kClose) return Step::kStay;
    return Step::kDone;
  }
  std::vector<Region> Regions() const override { return NamedKeyRegions(con_, kCalendarNamedKeys); }

 private:
  Console& con_;
  const DailyCalendar& c_;
  std::string name_;
  bool unicode_;
};

}  // namespace

void DrawCalendar(Console& con, const DailyCalendar& c, std::string_view name, bool unicode) {
  con.SetColour(colour::kResting);
  con.ClearScreen();
  DrawBox(con, 1, 1, 80, 25, BoxStyle::kDouble);
  Label(con, kTitleRow, kLeft, "Daily puzzles", ": " + std::string(name) + ", the last 16 weeks");
  DrawWeeks(con, c, unicode);
  DrawSide(con, c, unicode);
  WriteAt(con, kCloseRow, kLeft, kCloseText, colour::kResting);
  con.SetColour(colour::kResting);
}

void ShowCalendar(Io& io, const PlayerDb& players) {
  const DailyCalendar c = CalendarOf(players.player_puzzles, DayOf(io.clock.Now()));
  const std::string name =
      FieldText(players.player_index[players.current_player], PlayerField::kName);
  CalendarScreen screen(io.screen, c, name, io.display.ShowsUnicode());
  RunScreen(io, screen);
}

}  // namespace tavrix
