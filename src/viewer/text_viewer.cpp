// The text viewer: noting line starts, reading a page back, the keys and the window.
#include "viewer/text_viewer.h"

#include <algorithm>
#include <cerrno>

#include "console/draw.h"
#include "console/glyphs.h"
#include "console/input.h"
#include "console/keys.h"
#include "console/layouts/viewer_layout.h"
#include "console/screen_loop.h"
#include "data/text_table.h"

namespace tavrix {

namespace {

// Keys for terminals that take F1 and F10 or send no Ctrl+Left/Right: Tab switches
// the help documents as F1 and F2 do, "<" and ">" shift by 10 columns.
constexpr std::string_view kTabKey = "\t";
constexpr std::string_view kShiftLeftKey = "<";
constexpr std::string_view kShiftRightKey = ">";
constexpr long long kShiftStep = 10;

namespace vl = viewer_layout;

constexpr std::uint8_t kTrack = glyph::kDarkShade;
constexpr std::uint8_t kThumb = glyph::kLightShade;

// The four arrows, as they also stand before the scroll hint.
const std::string kArrows = GlyphText(glyph::kArrowUp) + GlyphText(glyph::kArrowDown) +
                            GlyphText(glyph::kArrowLeft) + GlyphText(glyph::kArrowRight);
const std::string kScrollHint = kArrows + " Scroll - ESC Quit";

// a / b rounded to the nearest whole number, halves to the even one (a >= 0, b > 0).
long long RoundedQuotient(long long a, long long b) {
  const long long q = a / b, r = a % b;
  if (2 * r > b || (2 * r == b && q % 2 == 1)) return q + 1;
  return q;
}

void DrawArrows(Console& con) {
  WriteAt(con, vl::kArrowUp, GlyphText(glyph::kArrowUp), colour::kKeyName);
  WriteAt(con, vl::kArrowDown, GlyphText(glyph::kArrowDown), colour::kKeyName);
  WriteAt(con, vl::kArrowLeft, GlyphText(glyph::kArrowLeft), colour::kKeyName);
  WriteAt(con, vl::kArrowRight, GlyphText(glyph::kArrowRight), colour::kKeyName);
}

}  // namespace

std::string ShownText(std::string_view line, long long column, int width) {
  std::string out;
  const long long first = std::max(column, 1LL) - 1;  // shown characters skipped
  const long long stop = first + std::max(width, 0);  // one past the last one taken
  long long at = 0;                                   // shown characters so far
  for (const char c : line) {
    if (at >= stop) break;
    const long long n = c == '\t' ? 8 - at % 8 : 1;
    for (long long i = 0; i < n && at < stop; ++i, ++at) {
      if (at >= first) out += c == '\t' ? ' ' : c;
    }
  }
  return out;
}

long long ShownLength(std::string_view line) {
  long long at = 0;
  for (const char c : line) at += c == '\t' ? 8 - at % 8 : 1;
  return at;
}

TextDocument::TextDocument(const std::filesystem::path& path, std::string_view name) : file_(path) {
  NoteLines(name);
}

TextDocument::TextDocument(LineReader reader, std::string_view name) : file_(std::move(reader)) {
  NoteLines(name);
}

void TextDocument::NoteLines(std::string_view name) {
  const auto reason = [this] { return ReadErrorText(file_.Error()); };
  if (!file_.IsOpen()) {
    notice_ = std::string(name) +
              (file_.Error() == ENOENT ? " not found" : " cannot be read: " + reason());
    return;
  }
  if (file_.AtEnd()) {
    notice_ =
        std::string(name) + (file_.Error() != 0 ? " cannot be read: " + reason() : " is empty");
    return;
  }
  do {
    starts_.push_back(file_.Position());
    longest_ = std::max(longest_, ShownLength(file_.ReadLine()));
  } while (!file_.AtEnd() && starts_.size() < static_cast<std::size_t>(kMaxTableEntries));
}

std::vector<std::string> TextDocument::Page(long long first, int count, long long column,
                                            int width) {
  std::vector<std::string> lines;
  if (first < 1 || first > LineCount()) return lines;
  file_.Seek(starts_[static_cast<std::size_t>(first - 1)]);
  for (long long k = first; k < first + count && k <= LineCount(); ++k) {
    lines.push_back(ShownText(file_.ReadLine(), column, width));
  }
  return lines;
}

ViewerAction ApplyViewerKey(std::string_view key, const ViewerSetup& setup, int lines,
                            ViewPosition& pos) {
  const long long l = static_cast<long long>(lines) + 1;  // L = N + 1
  const long long last_page = l - vl::kRows;              // the top of the last full page
  const long long cmax = setup.width - vl::kColumns;      // 4 + W - 76
  long long& t = pos.top;
  long long& c = pos.column;
  if (key == Key::kEscape) return ViewerAction::kClose;
  if (setup.help) {
    if (key == Key::kF1) return setup.quick_help ? ViewerAction::kNone : ViewerAction::kQuickHelp;
    if (key == Key::kF2) return setup.quick_help ? ViewerAction::kReadme : ViewerAction::kNone;
    if (key == kTabKey) return setup.quick_help ? ViewerAction::kReadme : ViewerAction::kQuickHelp;
    if (key == "1") {
      // A document too short for line 54 shows its last full page instead.
      t = lines >= kViewerJumpLine ? kViewerJumpLine : last_page;
      return ViewerAction::kRedraw;
    }
  }
  if (key == Key::kHome) {
    c = 1;
  } else if (key == Key::kUp) {
    t = std::max(t - 1, 1LL);
  } else if (key == Key::kDown) {
    t = std::min(std::max(t, 1LL) + 1, last_page);
  } else if (key == Key::kPageUp) {
    t = std::max(t - kViewerPageStep, 1LL);
  } else if (key == Key::kPageDown) {
    t = std::min(t + kViewerPageStep, last_page);
  } else if (key == Key::kEnd) {
    c = cmax;
  } else if (key == Key::kCtrlLeft || key == kShiftLeftKey) {
    c = std::max(c - kShiftStep, 1LL);
  } else if (key == Key::kCtrlRight || key == kShiftRightKey) {
    c = std::min(c + kShiftStep, cmax);
  } else if (key == Key::kLeft) {
    if (c <= 1) return ViewerAction::kNone;
    --c;
  } else if (key == Key::kRight) {
    c = c < cmax ? c + 1 : cmax;
  } else {
    return ViewerAction::kNone;
  }
  return ViewerAction::kRedraw;
}

void DrawHelpBars(Console& con, bool quick_help) {
  const std::string bar(vl::kBarWidth, ' ');
  WriteAt(con, vl::kTitleRow, vl::kBarColumn, bar, colour::kKeyName);
  WriteAt(con, vl::kTitleRow, vl::kBarColumn,
          quick_help ? "[Quick Help]   [F2] Full README" : "[F1] Quick Help   [README]",
          colour::kKeyName);
  WriteAt(con, vl::kPageHintRow, vl::kBarColumn, bar, colour::kKeyName);
  DrawArrows(con);
  WriteAt(con, vl::kPageHint, "PGUP/DN Change Page", colour::kKeyName);
  WriteAt(con, vl::kHelpScrollHint, kScrollHint, colour::kKeyName);
  con.SetColour(colour::kResting);
}

void DrawReportArrows(Console& con) {
  DrawArrows(con);
  WriteAt(con, vl::kReportScrollHint, kScrollHint, colour::kKeyName);
  con.SetColour(colour::kResting);
}

namespace {

// The row of the vertical thumb: T never passes N, so it stays on the track; only a
// document without lines (N = 0) would put it on the down arrow.
int ThumbRow(long long top, int lines) {
  const long long l = static_cast<long long>(lines) + 1;
  const long long last_track_row = vl::kTrackTop + vl::kTrackRows - 1;
  return static_cast<int>(std::min(vl::kTrackTop + top * vl::kTrackRows / l, last_track_row));
}

// The column of the horizontal thumb.
int ThumbColumn(long long column, const ViewerSetup& setup) {
  const long long h = std::clamp(
      RoundedQuotient((column + vl::kColumns) * 75, std::max(setup.width, 1LL)), 1LL, 75LL);
  return static_cast<int>(h) + vl::kTrackLeft;
}

}  // namespace

void DrawViewerWindow(Console& con, TextDocument& doc, const ViewerSetup& setup,
                      ViewPosition& pos) {
  con.SetColour(colour::kResting);
  pos.column = std::max(pos.column, 1LL);
  for (int r = vl::kTrackTop; r < vl::kTrackTop + vl::kTrackRows; ++r) {
    WriteAt(con, r, vl::kTrackColumn, GlyphText(kTrack), colour::kResting);
  }
  pos.top = std::max(pos.top, 1LL);
  WriteAt(con, ThumbRow(pos.top, doc.LineCount()), vl::kTrackColumn, GlyphText(kThumb),
          colour::kResting);
  WriteAt(con, vl::kTrackRow, vl::kTrackLeft, GlyphText(kTrack, vl::kTrackLength),
          colour::kResting);
  WriteAt(con, vl::kTrackRow, ThumbColumn(pos.column, setup), GlyphText(kThumb), colour::kResting);
  if (pos.top > doc.LineCount()) return;  // no such line: the text rows stay as they are
  const auto page = doc.Page(pos.top, vl::kRows, pos.column, vl::kColumns);
  // Each text row is written once with the blanks that clear the rest of it up to
  // kClearedRightColumn; rows past the page are blanked.
  constexpr int kClearedColumns = vl::kClearedRightColumn - vl::kLeftColumn + 1;
  constexpr auto kCleared = static_cast<std::size_t>(kClearedColumns);
  std::string row;
  for (int i = 0; i < vl::kRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    row = k < page.size() ? page[k] : std::string();
    if (row.size() < kCleared) row.append(kCleared - row.size(), ' ');
    con.MoveTo(vl::kTopRow + i, vl::kLeftColumn);
    con.Write(row);
  }
  // The cursor ends after the page's last line, where writing the lines leaves it.
  if (!page.empty()) {
    con.MoveTo(vl::kTopRow + static_cast<int>(page.size()) - 1,
               vl::kLeftColumn + static_cast<int>(page.back().size()));
  }
}

namespace {

// The parts of the window a click acts on.
enum ViewerRegion {
  kArrowUp,
  kArrowDown,
  kArrowLeft,
  kArrowRight,
  kVerticalTrack,
  kHorizontalTrack,
  kTitleKey,
  kPageUpHint,
  kPageDownHint,
};

// Lines one step of the mouse wheel scrolls.
constexpr int kWheelLines = 3;

// The window in the one loop: the keys as ApplyViewerKey reads them; the mouse
// wheel scrolls; a click on an arrow is its key, on the vertical track above or
// below the thumb Page Up or Page Down, on the horizontal track the wide shift
// towards that side; in the help, a click on "[F1] Quick Help", "[F2] Full README"
// or "PGUP/DN" is that key.
class ViewerScreen : public LoopScreen {
 public:
  ViewerScreen(Console& con, TextDocument& doc, const ViewerSetup& setup)
      : con_(con), doc_(doc), setup_(setup) {}
  void Draw() override { Redraw(); }
  Step Handle(const Event& e, std::optional<int> region) override {
    ViewerAction action = ViewerAction::kNone;
    if (e.IsKey()) {
      action = Apply(e.key);
    } else if (e.IsMouse() &&
               (e.action == MouseAction::kWheelUp || e.action == MouseAction::kWheelDown)) {
      const std::string& key = e.action == MouseAction::kWheelUp ? Key::kUp : Key::kDown;
      for (int i = 0; i < kWheelLines; ++i) {
        if (Apply(key) == ViewerAction::kRedraw) action = ViewerAction::kRedraw;
      }
    } else if (e.IsClick() && region) {
      const std::string key = ClickKey(e, *region);
      if (!key.empty()) action = Apply(key);
    }
    if (action == ViewerAction::kNone) return Step::kStay;
    if (action == ViewerAction::kRedraw) {
      Redraw();
      return Step::kStay;
    }
    con_.SetColour(colour::kResting);
    end_ = action;
    return Step::kDone;
  }
  std::vector<Region> Regions() const override {
    std::vector<Region> regions = {
        {vl::kArrowUp.row, vl::kArrowUp.col, vl::kArrowUp.row, vl::kArrowUp.col, kArrowUp},
        {vl::kArrowDown.row, vl::kArrowDown.col, vl::kArrowDown.row, vl::kArrowDown.col,
         kArrowDown},
        {vl::kArrowLeft.row, vl::kArrowLeft.col, vl::kArrowLeft.row, vl::kArrowLeft.col,
         kArrowLeft},
        {vl::kArrowRight.row, vl::kArrowRight.col, vl::kArrowRight.row, vl::kArrowRight.col,
         kArrowRight},
        {vl::kTrackTop, vl::kTrackColumn, vl::kTrackTop + vl::kTrackRows - 1, vl::kTrackColumn,
         kVerticalTrack},
        {vl::kTrackRow, vl::kTrackLeft, vl::kTrackRow, vl::kTrackLeft + vl::kTrackLength - 1,
         kHorizontalTrack},
    };
    if (setup_.help) {
      // "[Quick Help]   [F2] Full README" or "[F1] Quick Help   [README]".
      const int key_left = vl::kBarColumn + (setup_.quick_help ? 15 : 0);
      regions.push_back({vl::kTitleRow, key_left, vl::kTitleRow, key_left + 15, kTitleKey});
      const int hint = vl::kPageHint.col;  // "PGUP/DN Change Page"
      regions.push_back({vl::kPageHint.row, hint, vl::kPageHint.row, hint + 3, kPageUpHint});
      regions.push_back({vl::kPageHint.row, hint + 5, vl::kPageHint.row, hint + 6, kPageDownHint});
    }
    return regions;
  }
  ViewerAction End() const { return end_; }

 private:
  ViewerAction Apply(std::string_view key) {
    return ApplyViewerKey(key, setup_, doc_.LineCount(), pos_);
  }
  void Redraw() {
    if (setup_.before_redraw) setup_.before_redraw();
    DrawViewerWindow(con_, doc_, setup_, pos_);
  }
  std::string ClickKey(const Event& e, int region) const {
    switch (region) {
      case kArrowUp:
        return Key::kUp;
      case kArrowDown:
        return Key::kDown;
      case kArrowLeft:
        return Key::kLeft;
      case kArrowRight:
        return Key::kRight;
      case kVerticalTrack: {
        const int thumb = ThumbRow(pos_.top, doc_.LineCount());
        return e.row < thumb ? Key::kPageUp : e.row > thumb ? Key::kPageDown : "";
      }
      case kHorizontalTrack: {
        const int thumb = ThumbColumn(pos_.column, setup_);
        return e.col < thumb ? Key::kCtrlLeft : e.col > thumb ? Key::kCtrlRight : "";
      }
      case kTitleKey:
        return setup_.quick_help ? Key::kF2 : Key::kF1;
      case kPageUpHint:
        return Key::kPageUp;
      case kPageDownHint:
        return Key::kPageDown;
      default:
        return "";
    }
  }

  Console& con_;
  TextDocument& doc_;
  const ViewerSetup& setup_;
  ViewPosition pos_;
  ViewerAction end_ = ViewerAction::kClose;
};

}  // namespace

ViewerAction RunTextViewer(Io& io, TextDocument& doc, const ViewerSetup& setup) {
  Console& con = io.screen;
  if (!doc.Notice().empty()) {
    con.SetColour(colour::kResting);
    WriteClipped(con, vl::kTopRow, vl::kLeftColumn, doc.Notice(),
                 vl::kLeftColumn + vl::kColumns - 1);
  }
  ViewerScreen viewer(con, doc, setup);
  RunScreen(io, viewer);
  return viewer.End();
}

}  // namespace tavrix
