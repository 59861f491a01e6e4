// Loading and drawing art sections.
#include "data/art.h"

#include <algorithm>
#include <string>

namespace tavrix {

ArtLines ReadArtSection(LineReader& file, std::string_view tag) {
  ArtLines art;
  if (tag.empty()) return art;
  const std::string closer = "[/" + std::string(tag.substr(1));
  bool found = false;
  do {
    found = file.ReadLine() == tag;
  } while (!found && !file.AtEnd());
  if (!found) return art;
  while (!file.AtEnd()) {  // a tag on the file's last line gives an empty section
    std::string line = file.ReadLine();
    if (line == closer) break;
    art.Append(std::move(line));
  }
  return art;
}

ArtLines LoadArtSection(const DataDir& dir, std::string_view tag) {
  LineReader file(dir.Find(kArtFile));  // a missing file reads as empty: no picture
  return ReadArtSection(file, tag);
}

namespace {

// Writes the line's characters for screen columns from..to (1-based, by screen column).
void WriteRun(Console& con, std::string_view line, int row, int from, int to) {
  from = std::max(from, 1);
  to = std::min<long long>(to, static_cast<long long>(line.size()));
  if (from > to) return;
  con.MoveTo(row, from);
  con.Write(
      line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
}

void DrawOverBlanks(Console& con, std::string_view line, int column, int row) {
  const long long last = std::min<long long>(static_cast<long long>(column) + line.size(), kCols);
  int run_start = 0;
  bool in_run = false;
  // Columns left of the grid read as blanks and take nothing, so the scan starts at 1.
  for (long long c = std::max(column, 1); c <= last; ++c) {
    const bool blank = con.CharAt(row, static_cast<int>(c)) == ' ';
    if (blank && !in_run) {
      run_start = static_cast<int>(c);
      in_run = true;
    } else if (!blank && in_run) {
      WriteRun(con, line, row, run_start, static_cast<int>(c) - 1);
      in_run = false;
    }
  }
  if (in_run) WriteRun(con, line, row, run_start, static_cast<int>(last));
}

}  // namespace

void DrawArt(Console& con, const ArtLines& art, int column, int row, int mode) {
  for (int i = 1; i <= art.Count(); ++i, ++row) {
    if (row > kRows) break;  // below the grid nothing can show, not even by wrapping
    if (mode == kArtOpaque) {
      con.MoveTo(row, column);
      con.Write(art[i]);
    } else {
      DrawOverBlanks(con, art[i], column, row);
    }
  }
}

}  // namespace tavrix
