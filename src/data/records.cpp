// Reading the named fields of the stored lines.
#include "data/records.h"

#include "console/text_number.h"
#include "data/fields.h"

namespace tavrix {

namespace {

// Field n of line split at "|"; a line without "|" is its own field 1 only.
std::string Field(std::string_view line, int n) {
  FieldList fields;
  std::string f = SplitField(n, '|', line, fields);
  if (fields.Count() == 0) return n == 1 ? std::string(line) : std::string();
  return f;
}

}  // namespace

std::string FieldText(std::string_view line, PlayerField f) {
  return Field(line, static_cast<int>(f));
}
std::string FieldText(std::string_view line, RecordField f) {
  return Field(line, static_cast<int>(f));
}
std::string FieldText(std::string_view line, PuzzleField f) {
  return Field(line, static_cast<int>(f));
}
std::string FieldText(std::string_view line, CountField f) {
  return Field(line, static_cast<int>(f));
}
long long FieldNumber(std::string_view line, PlayerField f) { return ReadInt(FieldText(line, f)); }
long long FieldNumber(std::string_view line, RecordField f) { return ReadInt(FieldText(line, f)); }
long long FieldNumber(std::string_view line, PuzzleField f) { return ReadInt(FieldText(line, f)); }
long long FieldNumber(std::string_view line, CountField f) { return ReadInt(FieldText(line, f)); }

std::string DifficultyName(long long difficulty) {
  if (difficulty < 25) return "Easy";
  if (difficulty <= 65) return "Normal";
  return "Hard";
}

std::string RecordKey(std::string_view record) {
  return std::string(record.substr(0, record.find('|')));
}

std::string PuzzleName(std::string_view header) {
  const std::string field = Field(header, 1);
  return field.empty() ? field : field.substr(1);
}

std::string CollectionMarks(std::string_view line) {
  const auto bar = line.find('|');
  return bar == std::string_view::npos ? std::string() : std::string(line.substr(bar + 1));
}

}  // namespace tavrix
