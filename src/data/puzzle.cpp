// The word line, the cell codes and the word table.
#include "data/puzzle.h"

#include <algorithm>
#include <array>

#include "console/text_number.h"
#include "data/fields.h"

namespace tavrix {

namespace {

struct NamedCode {
  std::string_view text;
  CellCode code;
};

constexpr std::array<NamedCode, 14> kCodes{{
    {"KVU", {WordKind::kKeyword, Direction::kDown}},
    {"KVC", {WordKind::kKeyword, Direction::kDown}},
    {"KHU", {WordKind::kKeyword, Direction::kAcross}},
    {"KHC", {WordKind::kKeyword, Direction::kAcross}},
    {"XVU", {WordKind::kX, Direction::kDown}},
    {"XVC", {WordKind::kX, Direction::kDown}},
    {"XHU", {WordKind::kX, Direction::kAcross}},
    {"XHC", {WordKind::kX, Direction::kAcross}},
    {"PVU", {WordKind::kP, Direction::kDown}},
    {"PVC", {WordKind::kP, Direction::kDown}},
    {"PHU", {WordKind::kP, Direction::kAcross}},
    {"PHC", {WordKind::kP, Direction::kAcross}},
    {"OU", {WordKind::kBag, Direction::kNone}},
    {"OC", {WordKind::kBag, Direction::kNone}},
}};

}  // namespace

std::optional<CellCode> DecodeCellCode(std::string_view code) {
  for (const NamedCode& c : kCodes) {
    if (c.text == code) return c.code;
  }
  return std::nullopt;
}

std::string CellCodeText(CellCode code) {
  for (const NamedCode& c : kCodes) {
    if (c.code == code) return std::string(c.text);  // the U form comes first
  }
  return "PHU";
}

bool WordEntry::FitsBoard() const {
  if (!HasCells() || text.empty()) return HasCells();
  const int last = static_cast<int>(text.size()) - 1;
  return CellRow(last) <= kBoardRows && CellColumn(last) <= kBoardCols;
}

WordEntry ReadWordLine(std::string_view line) {
  FieldList fields;
  WordEntry e;
  const std::string code = SplitField(3, '|', line, fields);
  if (fields.Count() == 0) {
    // No "|": the whole line is the code and the word is empty.
    if (auto c = DecodeCellCode(line)) {
      e.kind = c->kind;
      e.direction = c->direction;
    }
    return e;
  }
  e.text = fields[1];
  // Without a ",", the whole position is the row and the column reads as 0.
  FieldList position;
  e.row = ReadInt(SplitField(1, ',', fields[2], position));
  e.column = ReadInt(position[2]);
  if (auto c = DecodeCellCode(code)) {
    e.kind = c->kind;
    e.direction = c->direction;
  }
  return e;
}

int WordTable::BoardWordCount() const {
  return static_cast<int>(std::count_if(words.begin(), words.end(),
                                        [](const WordEntry& e) { return e.IsBoardWord(); }));
}

int WordTable::BagWordCount() const { return static_cast<int>(words.size()) - BoardWordCount(); }

WordTable BuildWordTable(const TextList& puzzle_lines) {
  WordTable table;
  for (int i = 1; i <= puzzle_lines.Count(); ++i) {
    WordEntry e = ReadWordLine(puzzle_lines[i]);
    if (e.kind == WordKind::kKeyword) table.keyword = e.text;
    table.words.push_back(std::move(e));
  }
  return table;
}

}  // namespace tavrix
