// The free-play, collection and puzzle lists: their rows, pages, markers and keys.
#include "menus/puzzle_lists.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/draw.h"
#include "console/glyphs.h"
#include "console/input.h"
#include "console/keys.h"
#include "console/layouts/list_layout.h"
#include "console/screen_loop.h"
#include "data/date_text.h"
#include "data/fields.h"
#include "data/records.h"

namespace tavrix {

namespace ll = list_layout;

int PageCount(int entries) { return CeilDiv(std::max(entries, 0), ll::kRowsPerPage); }

int RowsOnPage(int entries, int page) {
  if (page < 1) return 0;
  return std::clamp(entries - (page - 1) * ll::kRowsPerPage, 0, ll::kRowsPerPage);
}

int PercentComplete(int marks, int size) {
  if (size <= 0 || marks <= 0) return 0;
  if (marks >= size) return 100;
  return static_cast<int>(static_cast<long long>(marks) * 100 / size);
}

PuzzleState StateOf(int position, int marks) {
  if (position <= marks) return PuzzleState::kDone;
  return position == marks + 1 ? PuzzleState::kOpen : PuzzleState::kLocked;
}

std::optional<long long> BestTime(const CountedList& player_puzzles, std::string_view name) {
  const int count = player_puzzles.Count();
  for (int i = 1; i <= count; ++i) {
    const std::string& record = player_puzzles[i];
    // Longer than the name: a record holds more than its key.
    if (record.size() > name.size() && RecordKey(record) == name) {
      return FieldNumber(record, RecordField::kBest);
    }
  }
  return std::nullopt;
}

int MarksCount(const CountedList& player_collections, std::string_view collection) {
  const int count = player_collections.Count();
  for (int i = 1; i <= count; ++i) {
    const CollectionProgress progress(player_collections[i]);
    if (progress.Collection() == collection) return progress.MarkCount();
  }
  return 0;
}

std::vector<int> BuildFreePlayMap(const Catalogue& cat) {
  std::vector<int> map;
  for (const std::string& entry : cat.free_play_list.Items()) map.push_back(FindPuzzle(cat, entry));
  return map;
}

namespace {

// A row of a list as it is written from the first column, and what the marker may
// do on it.
struct ListRow {
  std::string text;
  bool takes_marker = true;  // the marker may stand here
  bool can_choose = true;    // Enter chooses it (when the marker stands here)
  bool leaves_down = true;   // Down may move the marker on from here
};

// A title between two squares, as the box's top edge shows it.
std::string Squared(std::string_view title) {
  return GlyphText(glyph::kSquare) + std::string(title) + GlyphText(glyph::kSquare);
}

// Writes text at (row, col) in light grey on black, cut at the box's inner edge so
// that a long name never runs over the frame.
void WriteInBox(Console& con, int row, int col, std::string_view text) {
  con.SetColour(colour::kResting);
  const int room = ll::kLastColumn - col + 1;
  if (room <= 0) return;
  con.MoveTo(row, col);
  con.Write(text.substr(0, static_cast<std::size_t>(room)));
}

// Everything a list left in the box, and its top edge, gone again.
void ClearList(Console& con) {
  con.SetColour(colour::kResting);
  ClearRegion(con, ll::kInnerLeft, ll::kFirstClearedRow, ll::kLastColumn, ll::kLastClearedRow);
}

void RestoreTopEdge(Console& con) {
  WriteInBox(con, ll::kBoxTop, ll::kInnerLeft,
             GlyphText(glyph::kDoubleHorizontal, ll::kLastColumn - ll::kInnerLeft + 1));
}

// "═↕ Select═══◄┘" and the action into the box's bottom edge.
void WriteHint(Console& con, std::string_view action) {
  WriteInBox(con, ll::kBoxBottom, ll::kHintColumn,
             GlyphText(glyph::kDoubleHorizontal) + GlyphText(glyph::kUpDown) + " Select" +
                 GlyphText(glyph::kDoubleHorizontal, 3) + GlyphText(glyph::kLeftPointer) +
                 GlyphText(glyph::kSingleBottomRight) + std::string(action) +
                 GlyphText(glyph::kDoubleHorizontal, 3) + "ESC Back");
}

// The marker of row r of the page, or the blank that takes it away.
void WriteMarker(Console& con, int r, bool on) {
  WriteInBox(con, ll::kRowBase + r, ll::kMarkerColumn, on ? GlyphText(glyph::kPointer) : " ");
}

// "[PGUP/DN] Page:" with the page and the page count in the number style (a sign
// place, the digits, a blank), when there is more than one page.
void WritePageIndicator(Console& con, int page, int pages) {
  if (pages <= 1) return;
  WriteInBox(con, ll::kIndicatorRow, ll::kIndicatorColumn,
             "[PGUP/DN] Page: " + std::to_string(page) + " / " + std::to_string(pages) + " ");
}

void DrawPage(Console& con, const std::vector<ListRow>& rows, int page) {
  ClearList(con);
  const int count = static_cast<int>(rows.size());
  WritePageIndicator(con, page, PageCount(count));
  const int first = (page - 1) * ll::kRowsPerPage;
  for (int r = 1; r <= RowsOnPage(count, page); ++r) {
    WriteInBox(con, ll::kRowBase + r, ll::kFirstColumn, rows[first + r - 1].text);
  }
}

// What a list's keys do.
enum class ListAction { kBack, kChoose, kPageUp, kPageDown, kUp, kDown };

const KeyTable<ListAction>& ListKeys() {
  static const KeyTable<ListAction> keys{
      {Key::kEscape, ListAction::kBack},   {Key::kEnter, ListAction::kChoose},
      {Key::kPageUp, ListAction::kPageUp}, {Key::kPageDown, ListAction::kPageDown},
      {Key::kUp, ListAction::kUp},         {Key::kDown, ListAction::kDown}};
  return keys;
}

// A list's keys from its first page and row until Enter on a row that can be
// chosen or Esc. The arrows move within the page and never wrap; Page Up and Page
// Down turn pages and start on the first row; where a key cannot act, nothing
// changes. A click on a row moves the marker there as the arrows would, a click on
// the marked row is Enter; the mouse wheel is Up and Down.
class ListScreen : public LoopScreen {
 public:
  ListScreen(Console& con, const std::vector<ListRow>& rows)
      : con_(con), rows_(rows), count_(static_cast<int>(rows.size())), pages_(PageCount(count_)) {}

  void Draw() override {
    DrawPage(con_, rows_, page_);
    Mark();
  }
  Step Handle(const Event& e, std::optional<int> region) override {
    std::optional<ListAction> action;
    if (e.IsKey()) action = ListKeys().Find(e.key);
    if (e.IsMouse()) action = ClickAction(e, region);
    if (action && Act(*action)) return Step::kDone;
    Mark();
    return Step::kStay;
  }
  std::vector<Region> Regions() const override {
    std::vector<Region> regions;
    for (int r = 1; r <= RowsOnPage(count_, page_); ++r) {
      regions.push_back({ll::kRowBase + r, ll::kInnerLeft, ll::kRowBase + r, ll::kLastColumn, r});
    }
    return regions;
  }
  // The chosen row's number in the list (from 1), or 0 after Esc.
  int Chosen() const { return chosen_; }

 private:
  const ListRow* Row() const {
    return r_ <= RowsOnPage(count_, page_) ? &rows_[static_cast<std::size_t>(Index() - 1)]
                                           : nullptr;
  }
  int Index() const { return (page_ - 1) * ll::kRowsPerPage + r_; }
  bool Marked() const { return Row() != nullptr && Row()->takes_marker; }
  void Mark() {
    if (Marked()) WriteMarker(con_, r_, true);
  }
  // The arrow that brings the marker towards the clicked row, Enter on the marked one.
  std::optional<ListAction> ClickAction(const Event& e, std::optional<int> region) {
    if (e.action == MouseAction::kWheelUp) return ListAction::kUp;
    if (e.action == MouseAction::kWheelDown) return ListAction::kDown;
    if (!e.IsClick() || !region) return std::nullopt;
    if (*region == r_) return ListAction::kChoose;
    // As many arrows as it takes, while they move the marker.
    const ListAction arrow = *region < r_ ? ListAction::kUp : ListAction::kDown;
    while (*region != r_) {
      const int before = r_;
      Act(arrow);
      if (r_ == before) break;
      if (*region != r_) Mark();
    }
    return std::nullopt;
  }
  // True when the list is done.
  bool Act(ListAction action) {
    const ListRow* row = Row();
    switch (action) {
      case ListAction::kBack:
        chosen_ = 0;
        return true;
      case ListAction::kChoose:
        if (!Marked() || !row->can_choose) return false;
        chosen_ = Index();
        return true;
      case ListAction::kPageUp:
      case ListAction::kPageDown:
        Turn(action == ListAction::kPageUp ? -1 : 1);
        return false;
      case ListAction::kUp:
        if (r_ > 1) {
          WriteMarker(con_, r_, false);
          --r_;
        }
        return false;
      case ListAction::kDown:
        if (Marked() && r_ < RowsOnPage(count_, page_) && row->leaves_down) {
          WriteMarker(con_, r_, false);
          ++r_;
        }
        return false;
    }
    return false;
  }
  void Turn(int by) {
    if (page_ + by < 1 || page_ + by > pages_) return;
    page_ += by;
    r_ = 1;
    DrawPage(con_, rows_, page_);
  }

  Console& con_;
  const std::vector<ListRow>& rows_;
  int count_;
  int pages_;
  int page_ = 1;
  int r_ = 1;
  int chosen_ = 0;
};

// Runs a list until Enter on a row that can be chosen (its 1-based number) or Esc (0).
int RunList(Io& io, const std::vector<ListRow>& rows) {
  ListScreen list(io.screen, rows);
  RunScreen(io, list);
  return list.Chosen();
}

std::string BestText(const std::optional<long long>& best) {
  return best ? "Best: " + MinSecText(*best) : std::string();
}

// A collection's puzzle list; Esc leads back to the collection list.
ListEnd CollectionPuzzleList(GameSelectContext& ctx, int c) {
  Console& con = ctx.io.screen;
  const Catalogue& cat = ctx.catalogue;
  ctx.selection.collection_position = 0;
  ClearList(con);
  const std::string collection = PuzzleName(cat.collection_list[c]);
  WriteInBox(con, ll::kBoxTop, ll::kCollectionTitleColumn, "(" + collection + "): Select Puzzle");
  // The rest of the top edge is a plain double line again.
  if (con.CursorCol() <= ll::kLastColumn) {
    WriteInBox(con, ll::kBoxTop, con.CursorCol(),
               GlyphText(glyph::kDoubleHorizontal, ll::kLastColumn - con.CursorCol() + 1));
  }

  const TextList lines = LoadCollection(cat, ctx.dir, c);
  const int marks = MarksCount(ctx.players.player_collections, collection);
  std::vector<ListRow> rows;
  std::vector<int> puzzles;  // index in puzzle_headers of each position, 0 when unknown
  const int count = lines.Count();
  for (int k = 1; k <= count; ++k) {
    const std::string name = SplitField(1, '|', lines[k]);
    const int index = FindPuzzle(cat, name);
    const PuzzleState state = StateOf(k, marks);
    const bool locked = state == PuzzleState::kLocked;
    std::string text = std::string("[") + (locked ? "X" : " ") + "] " + name;
    if (locked) text += " (Lock)";
    if (state == PuzzleState::kDone) text += " (Done)";
    // A line naming no puzzle of the catalogue says so and cannot be played.
    if (index == 0) {
      text += " (missing)";
    } else if (auto best = BestTime(ctx.players.player_puzzles, name)) {
      text += " " + BestText(best);
    }
    rows.push_back({text, !locked, index != 0, state == PuzzleState::kDone});
    puzzles.push_back(index);
  }
  const int k = RunList(ctx.io, rows);
  if (k == 0) return ListEnd::kBack;
  con.SetColour(colour::kResting);
  con.ClearScreen();
  ctx.selection.collection_position = k;
  ctx.selection.selected_puzzle = puzzles[k - 1];
  return ListEnd::kChosen;
}

}  // namespace

ListEnd FreePlayList(GameSelectContext& ctx, const std::vector<int>& free_play_map) {
  Console& con = ctx.io.screen;
  const Catalogue& cat = ctx.catalogue;
  WriteInBox(con, ll::kBoxTop, ll::kTitleColumn, Squared("Select a puzzle"));
  std::vector<ListRow> rows;
  for (std::size_t i = 0; i < free_play_map.size(); ++i) {
    const int j = free_play_map[i];
    if (j == 0) {
      // An entry naming no puzzle of the catalogue says so and cannot be played.
      rows.push_back(
          {"[ ] " + cat.free_play_list[static_cast<int>(i) + 1] + " (missing)", true, false, true});
      continue;
    }
    const std::string& header = cat.puzzle_headers[j];
    const std::string name = PuzzleName(header);
    rows.push_back({"[ ] " + name + " (" +
                        DifficultyName(FieldNumber(header, PuzzleField::kDifficulty)) + ") " +
                        BestText(BestTime(ctx.players.player_puzzles, name)),
                    true, true, true});
  }
  WriteHint(con, " Play!");
  const int k = RunList(ctx.io, rows);
  if (k == 0) return ListEnd::kBack;
  ctx.selection.selected_collection = 0;
  ctx.selection.selected_puzzle = free_play_map[k - 1];
  return ListEnd::kChosen;
}

ListEnd CollectionList(GameSelectContext& ctx) {
  Console& con = ctx.io.screen;
  const Catalogue& cat = ctx.catalogue;
  for (;;) {
    // What a collection's puzzle list left (its rows, page indicator and title) goes first.
    ClearList(con);
    RestoreTopEdge(con);
    WriteInBox(con, ll::kBoxTop, ll::kCollectionsTitleColumn, Squared("Choose a Collection"));
    WriteHint(con, " Choose");
    std::vector<ListRow> rows;
    const int count = cat.collection_list.Count();
    for (int i = 1; i <= count; ++i) {
      const std::string name = PuzzleName(cat.collection_list[i]);
      const int size = std::clamp<int>(FileNumber(cat.collection_sizes[i]), 0, kMaxTableEntries);
      const int percent = PercentComplete(MarksCount(ctx.players.player_collections, name), size);
      std::string text = name + " - " + std::to_string(percent) + "% Complete ";
      if (static_cast<int>(text.size()) < ll::kCollectionRowWidth) {
        text.append(ll::kCollectionRowWidth - text.size(), ' ');
      }
      rows.push_back({"[ ] " + text});
    }
    const int c = RunList(ctx.io, rows);
    if (c == 0) return ListEnd::kBack;
    ctx.selection.selected_collection = c;
    if (CollectionPuzzleList(ctx, c) == ListEnd::kChosen) return ListEnd::kChosen;
  }
}

}  // namespace tavrix
