// The art file: sections well formed, the pictures the program asks for present,
// and each picture inside the room its screen gives it.
#include "art_check.h"

#include <cmath>

#include "data/art.h"
#include "data/line_reader.h"

namespace tavrix::check {

namespace {

constexpr int kMaxArtLines = 1024;

// "[KIND=NAME]" with a non-empty kind that does not start with "/".
bool IsOpeningTag(const std::string& line) {
  if (line.size() < 4 || line.front() != '[' || line.back() != ']' || line[1] == '/') return false;
  const auto eq = line.find('=');
  return eq != std::string::npos && eq > 1 && line.find(']') == line.size() - 1;
}

bool IsClosingTag(const std::string& line) {
  return line.size() >= 5 && line.compare(0, 2, "[/") == 0 && line.back() == ']' &&
         line.find('=') != std::string::npos;
}

// Where a picture is drawn: how many lines and how many characters a line it may
// have before it runs past the screen or over what the screen writes beside it.
struct Room {
  const char* tag;
  int max_lines;
  int max_width;
  const char* lines_reason;
  const char* width_reason;
};

const Room kRooms[] = {
    {"[TAVRIX=PUZCOMPLETE]", 8, 36, "rows 3 to 10, inside the box drawn round it",
     "the box drawn round it leaves 36 columns from where the picture starts"},
    {"[TAVRIX=STAR]", 9, 18, "rows 12 to 20 of the puzzle complete screen, above the box at row 21",
     "columns 1 to 18 of the collection complete screen, left of the collection picture "
     "(and columns 60 to 80 of the puzzle complete screen)"},
    {"[TAVRIX=COLWIN]", 14, 51,
     "rows 2 to 15 of the collection complete screen, above \"Congratulations!\" at row 16",
     "columns 19 to 69, left of the ticks at column 70"},
    {"[TAVRIX=TICK]", 7, 11,
     "7 rows: the collection complete screen draws it at rows 2 and 9, one above the other",
     "columns 70 to 80"},
    {"[TAVRIX=PUZFAILTIME]", 7, 79, "rows 2 to 8, above the box at row 9", "columns 2 to 80"},
    {"[TAVRIX=PUZFAILINV]", 10, 0, "rows 2 to 11, above the box at row 12", ""},
    {"[TAVRIX=TEDDY]", 13, 21, "rows 13 to 25", "columns 60 to 80"},
    {"[TAVRIX=NEWPLAYER]", 16, 18, "rows 9 to 24, inside the screen frame",
     "columns 62 to 79, inside the screen frame"},
};

// Half to even, as the game rounds.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void CheckRoom(const ArtSection& s, const Room& room, const std::string& name, Findings& out) {
  const int n = static_cast<int>(s.lines.size());
  if (n == 0) {
    out.Warning(name, s.line, s.tag + " has no lines, so its screen shows no picture");
    return;
  }
  if (n > room.max_lines) {
    out.Warning(name, s.line + 1 + room.max_lines,
                s.tag + " has " + std::to_string(n) + " lines; it has room for " +
                    std::to_string(room.max_lines) + " (" + room.lines_reason + ")");
  }
  const int first_width = static_cast<int>(s.lines[0].size());
  for (int i = 0; i < n; ++i) {
    const int w = static_cast<int>(s.lines[static_cast<std::size_t>(i)].size());
    int limit = room.max_width;
    std::string reason = room.width_reason;
    if (std::string(room.tag) == "[TAVRIX=PUZFAILINV]") {
      // Centred on column 40 by its first line's width; every line starts there.
      const int x = 40 - RoundHalfEven(first_width / 2.0);
      limit = 81 - x;
      reason = "centred by its first line it starts at column " + std::to_string(x) +
               ", which leaves room to column 80";
    }
    if (w > limit) {
      out.Warning(name, s.line + 1 + i,
                  s.tag + " line " + std::to_string(i + 1) + " is " + std::to_string(w) +
                      " characters wide; there is room for " + std::to_string(limit) + " (" +
                      reason + ")");
      return;  // one warning a picture is enough to find it
    }
  }
}

}  // namespace

const ArtSection* ArtFile::Find(const std::string& tag) const {
  for (const auto& s : sections) {
    if (s.tag == tag) return &s;
  }
  return nullptr;
}

const std::vector<std::string>& RequiredArtTags() {
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> t;
    for (const auto& r : kRooms) t.emplace_back(r.tag);
    return t;
  }();
  return tags;
}

void CheckBackgroundRoom(const ArtSection& s, const std::string& name, Findings& out) {
  // Drawn from column 2, row 2 into the blank cells of the board area: a line's
  // character k lands in column k. Rows 2 to 11 end at column 45 (the status panel
  // is beside them), rows 12 to 24 at column 61 (the lower right panel).
  const int n = static_cast<int>(s.lines.size());
  if (n > 23) {
    out.Warning(name, s.line + 24,
                s.tag + " has " + std::to_string(n) +
                    " lines; the board area has rows 2 to 24, room for 23");
  }
  for (int i = 0; i < n && i < 23; ++i) {
    const int w = static_cast<int>(s.lines[static_cast<std::size_t>(i)].size());
    const int row = i + 2;
    const int limit = row <= 11 ? 45 : 61;
    if (w > limit) {
      out.Warning(name, s.line + 1 + i,
                  s.tag + " line " + std::to_string(i + 1) + " is " + std::to_string(w) +
                      " characters wide; at row " + std::to_string(row) +
                      " the board area ends at column " + std::to_string(limit) +
                      (row <= 11 ? " (the status panel is beside it)"
                                 : " (the lower right panel is beside it)"));
      return;
    }
  }
}

namespace {

// Every section as the game's own art loader reads it must match the section as
// scanned; a difference is a fault of the file the scan did not name.
void CompareWithGameLoader(const std::filesystem::path& path, const std::string& name,
                           const ArtFile& art, Findings& out) {
  for (const auto& s : art.sections) {
    if (art.Find(s.tag) != &s) continue;
    LineReader again(path);
    const ArtLines loaded = ReadArtSection(again, s.tag);
    bool same = loaded.Count() == static_cast<int>(s.lines.size());
    for (int i = 1; same && i <= loaded.Count(); ++i) {
      same = loaded[i] == s.lines[static_cast<std::size_t>(i - 1)];
    }
    if (!same) {
      out.Error(name, s.line,
                "the game reads " + std::to_string(loaded.Count()) + " lines for " + s.tag +
                    ", not the " + std::to_string(s.lines.size()) + " this section holds");
    }
  }
}

// A line inside the open section: its end, a section opened before it ended
// (false: the line is read as a tag), or one of its picture's lines.
bool SectionLine(std::string& line, int line_no, const std::string& name, ArtSection*& open,
                 Findings& out) {
  if (line == "[/" + open->tag.substr(1)) {
    open = nullptr;
    return true;
  }
  if (IsOpeningTag(line)) {
    out.Error(name, line_no,
              line + " opens a section inside " + open->tag + " (line " +
                  std::to_string(open->line) + "), which has no closing tag before it");
    open = nullptr;
    return false;
  }
  if (static_cast<int>(open->lines.size()) == kMaxArtLines) {
    out.Error(name, line_no,
              open->tag + " has more than " + std::to_string(kMaxArtLines) +
                  " lines; the game keeps only " + std::to_string(kMaxArtLines));
  }
  if (line.find('\t') != std::string::npos) {
    out.Warning(name, line_no, "a tab in a picture shows as the character of code 9");
  }
  open->lines.push_back(std::move(line));
  return true;
}

}  // namespace

bool CheckArtFile(const std::filesystem::path& path, const std::string& name, ArtFile& art,
                  Findings& out) {
  LineReader file(path);
  if (!file.IsOpen()) {
    out.unreadable = true;
    out.unreadable_messages.push_back("cannot read " + name + ": " + ReadErrorText(file.Error()));
    return false;
  }
  art = ArtFile{};
  ArtSection* open = nullptr;
  int line_no = 0;
  do {
    std::string line = file.ReadLine();
    ++line_no;
    if (open && SectionLine(line, line_no, name, open, out)) continue;
    if (IsOpeningTag(line)) {
      if (const ArtSection* first = art.Find(line)) {
        out.Warning(name, line_no,
                    line + " appears again; the game reads only the first one, at line " +
                        std::to_string(first->line));
      }
      art.sections.push_back(ArtSection{line, line_no, {}});
      open = &art.sections.back();
    } else if (IsClosingTag(line)) {
      out.Warning(name, line_no, line + " closes no open section and is ignored");
    }
  } while (!file.AtEnd());
  if (file.Error() != 0) {
    out.unreadable = true;
    out.unreadable_messages.push_back("cannot read " + name + ": " + ReadErrorText(file.Error()));
    return false;
  }
  art.line_count = line_no;
  if (open) {
    out.Error(name, open->line,
              open->tag + " has no closing tag [/" + open->tag.substr(1) +
                  "]; it runs to the end of the file");
  }
  CompareWithGameLoader(path, name, art, out);
  for (const auto& r : kRooms) {
    const ArtSection* s = art.Find(r.tag);
    if (!s) {
      out.Error(name, line_no, std::string("the picture ") + r.tag + " is missing");
      continue;
    }
    CheckRoom(*s, r, name, out);
  }
  for (const auto& s : art.sections) {
    if (s.tag.rfind("[BACKGROUND=", 0) == 0 && art.Find(s.tag) == &s)
      CheckBackgroundRoom(s, name, out);
  }
  return true;
}

}  // namespace tavrix::check
