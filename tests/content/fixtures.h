// Small catalogue and art files that pass the checker clean, and the edits that
// plant one fault in them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrix::testing {

// Two free-play puzzles and a collection of one; every line number is known to
// the tests (line 13 is the first puzzle's header, line 17 its keyword).
inline const std::vector<std::string> kCatalogueLines = {
    "Test catalogue",                 // 1
    "[FREEPLAY]",                     // 2
    "Rock Path",                      // 3
    "Oak Wood",                       // 4
    "[/FREEPLAY]",                    // 5
    "[COLLECTIONS]",                  // 6
    "{Garden|1}",                     // 7
    "Far Row|1",                      // 8
    "{/Garden}",                      // 9
    "[/COLLECTIONS]",                 // 10
    "[PUZZLES]",                      // 11
    "#3",                             // 12
    "{Rock Path|10|0|0|0|0|1|2|2",    // 13
    "Made by hand.",                  // 14
    "A small test puzzle.",           // 15
    "15000700020800BRICKS",           // 16
    "STONE|2,2|KHU",                  // 17
    "TONE|2,3|PVU",                   // 18
    "NOTE|2,5|PVU",                   // 19
    "ONE|0,0|OU",                     // 20
    "TEN|0,0|OU",                     // 21
    "{/Rock Path}",                   // 22
    "{Oak Wood|20|0|120|10|0|1|2|3",  // 23
    "Made by hand.",                  // 24
    "Another.",                       // 25
    "11001500020300WAVES",            // 26
    "HEART|3,1|KHU",                  // 27
    "EAT|3,2|PVU",                    // 28
    "RATE|3,4|PVU",                   // 29
    "ART|0,0|OU",                     // 30
    "TEA|0,0|OU",                     // 31
    "HAT|0,0|OU",                     // 32
    "{/Oak Wood}",                    // 33
    "{Far Row|40|0|0|0|0|1|2|4",      // 34
    "Made by hand.",                  // 35
    "The collection's puzzle.",       // 36
    "10000700020200LEAVES",           // 37
    "PLANET|4,3|KHU",                 // 38
    "LANE|4,4|XVU",                   // 39
    "NET|4,6|PVU",                    // 40
    "PLAN|0,0|OU",                    // 41
    "PANT|0,0|OU",                    // 42
    "LEAP|0,0|OU",                    // 43
    "PLATE|0,0|OU",                   // 44
    "{/Far Row}",                     // 45
    "[/PUZZLES]",                     // 46
};

// Every picture the game asks for and the three backgrounds of the catalogue.
inline const std::vector<std::string> kArtLines = {
    "Test pictures",          // 1
    "[TAVRIX=PUZCOMPLETE]",   // 2
    "WELL DONE",              // 3
    "[/TAVRIX=PUZCOMPLETE]",  // 4
    "[TAVRIX=STAR]",          // 5
    "  *",                    // 6
    " ***",                   // 7
    "  *",                    // 8
    "[/TAVRIX=STAR]",         // 9
    "[TAVRIX=COLWIN]",        // 10
    "CHAMPION",               // 11
    "[/TAVRIX=COLWIN]",       // 12
    "[TAVRIX=TICK]",          // 13
    "    /",                  // 14
    " \\/",                   // 15
    "[/TAVRIX=TICK]",         // 16
    "[TAVRIX=PUZFAILTIME]",   // 17
    "TIME UP",                // 18
    "[/TAVRIX=PUZFAILTIME]",  // 19
    "[TAVRIX=PUZFAILINV]",    // 20
    "OOPS",                   // 21
    "[/TAVRIX=PUZFAILINV]",   // 22
    "[TAVRIX=TEDDY]",         // 23
    "(o.o)",                  // 24
    "[/TAVRIX=TEDDY]",        // 25
    "[TAVRIX=NEWPLAYER]",     // 26
    "HELLO",                  // 27
    "[/TAVRIX=NEWPLAYER]",    // 28
    "[BACKGROUND=BRICKS]",    // 29
    "|__|__|__|",             // 30
    "[/BACKGROUND=BRICKS]",   // 31
    "[BACKGROUND=WAVES]",     // 32
    "~~ ~~ ~~",               // 33
    "[/BACKGROUND=WAVES]",    // 34
    "[BACKGROUND=LEAVES]",    // 35
    "* * *",                  // 36
    "[/BACKGROUND=LEAVES]",   // 37
};

// One change to a file's lines, by 1-based line number: replace the line, insert
// a line before it (one past the last line appends), or delete it.
struct Edit {
  enum Kind { kReplace, kInsert, kDelete } kind;
  int line;
  std::string text;
};
inline Edit Replace(int line, std::string text) { return {Edit::kReplace, line, std::move(text)}; }
inline Edit Insert(int line, std::string text) { return {Edit::kInsert, line, std::move(text)}; }
inline Edit Delete(int line) { return {Edit::kDelete, line, ""}; }

// Applies the edits in order (each against the lines as the edits before it left them).
inline std::vector<std::string> Apply(std::vector<std::string> lines,
                                      const std::vector<Edit>& edits) {
  for (const auto& e : edits) {
    const auto at = lines.begin() + (e.line - 1);
    switch (e.kind) {
      case Edit::kReplace:
        *at = e.text;
        break;
      case Edit::kInsert:
        lines.insert(at, e.text);
        break;
      case Edit::kDelete:
        lines.erase(at);
        break;
    }
  }
  return lines;
}

// The lines as a file: carriage return and line feed after each.
inline std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace tavrix::testing
