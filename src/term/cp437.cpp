// Code page 437 to Unicode and back, with plain-ASCII stand-ins for terminals
// whose locale is not UTF-8.
#include "term/cp437.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tavrix {

namespace {
// Codes 1 to 31 and 127 are shown as their pictures; code 0 as a blank.
constexpr std::array<char32_t, 256> kToUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Stand-ins for a terminal without UTF-8. A picture is never given a letter or a
// digit: a board full of covered cells must not read as a row of O's, nor a
// counter's neighbour as part of the number.
char AsciiFor(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<char>(u);
  // NOLINTBEGIN(bugprone-branch-clone): one stand-in serves several pictures
  switch (u) {
    case 0x2666:  // the covered board cell: unlike every stand-in a background shows
      return '@';
    case 0x263A:  // faces, card suits, bullets and rings
    case 0x263B:
    case 0x2665:
    case 0x2663:
    case 0x2660:
    case 0x2022:
    case 0x25D8:
    case 0x25CB:
    case 0x25D9:
    case 0x263C:
      return '*';
    case 0x25BA:
    case 0x2192:
    case 0x00BB:
    case 0x2265:
      return '>';
    case 0x25C4:
    case 0x2190:
    case 0x00AB:
    case 0x2264:
      return '<';
    case 0x2191:
    case 0x25B2:
    case 0x2302:
      return '^';
    case 0x2193:  // no ASCII arrow points down but the letter v
    case 0x25BC:
      return '_';
    case 0x2195:
    case 0x21A8:
    case 0x2320:
    case 0x2321:
      return '|';
    case 0x2194:
    case 0x25AC:
    case 0x00AC:
    case 0x2310:
      return '-';
    case 0x203C:
    case 0x00A1:
      return '!';
    case 0x2584:
      return '_';
    case 0x2580:
      return '~';
    case 0x25A0:
    case 0x2588:
    case 0x258C:
    case 0x2590:
    case 0x2593:
      return '#';
    case 0x2592:
      return '%';
    case 0x2591:
      return ':';
    case 0x00B7:
    case 0x2219:
      return '.';
    case 0x2261:
      return '=';
    case 0x00B1:
      return '+';
    case 0x00F7:
      return '/';
    case 0x2248:
      return '~';
    case 0x00B0:
      return '\'';
    case 0x00A0:
      return ' ';
    default:
      break;
  }
  // NOLINTEND(bugprone-branch-clone)
  // Latin letters with accents fall back to the plain letter.
  static constexpr std::pair<char32_t, char> kLatin[] = {
      {0xC7, 'C'}, {0xFC, 'u'}, {0xE9, 'e'}, {0xE2, 'a'}, {0xE4, 'a'}, {0xE0, 'a'}, {0xE5, 'a'},
      {0xE7, 'c'}, {0xEA, 'e'}, {0xEB, 'e'}, {0xE8, 'e'}, {0xEF, 'i'}, {0xEE, 'i'}, {0xEC, 'i'},
      {0xC4, 'A'}, {0xC5, 'A'}, {0xC9, 'E'}, {0xE6, 'e'}, {0xC6, 'E'}, {0xF4, 'o'}, {0xF6, 'o'},
      {0xF2, 'o'}, {0xFB, 'u'}, {0xF9, 'u'}, {0xFF, 'y'}, {0xD6, 'O'}, {0xDC, 'U'}, {0xE1, 'a'},
      {0xED, 'i'}, {0xF3, 'o'}, {0xFA, 'u'}, {0xF1, 'n'}, {0xD1, 'N'}, {0xDF, 'B'}};
  for (auto [code, c] : kLatin) {
    if (code == u) return c;
  }
  return '?';
}
}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) { return kToUnicode[code]; }

char Cp437ToAscii(std::uint8_t code) {
  switch (code) {
    case 179:
    case 186:
      return '|';
    case 196:
    case 205:
      return '-';
    default:
      break;
  }
  // The other single and double lines: corners, tees and crossings.
  if (code >= 180 && code <= 218) return '+';
  return AsciiFor(kToUnicode[code]);
}

char Cp437LineDrawingName(std::uint8_t code) {
  switch (code) {
    case 179:
    case 186:
      return 'x';
    case 196:
    case 205:
      return 'q';
    case 218:
    case 201:
    case 213:
    case 214:
      return 'l';
    case 191:
    case 187:
    case 184:
    case 183:
      return 'k';
    case 192:
    case 200:
    case 212:
    case 211:
      return 'm';
    case 217:
    case 188:
    case 190:
    case 189:
      return 'j';
    case 195:
    case 204:
    case 198:
    case 199:
      return 't';
    case 180:
    case 185:
    case 181:
    case 182:
      return 'u';
    case 194:
    case 203:
    case 209:
    case 210:
      return 'w';
    case 193:
    case 202:
    case 207:
    case 208:
      return 'v';
    case 197:
    case 206:
    case 215:
    case 216:
      return 'n';
    case 4:
      return '`';  // diamond
    case 177:
    case 178:
      return 'a';  // checker board
    case 176:
      return 'h';  // board of squares
    case 219:
      return '0';  // solid block
    case 254:
      return '~';  // bullet
    case 16:
    case 26:
      return '+';  // arrow pointing right
    case 17:
    case 27:
      return ',';  // arrow pointing left
    case 24:
      return '-';  // arrow pointing up
    case 25:
      return '.';  // arrow pointing down
    case 248:
      return 'f';  // degree
    case 241:
      return 'g';  // plus or minus
    default:
      return 0;
  }
}

int UnicodeToCp437(char32_t u) {
  if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
  static const std::vector<std::pair<char32_t, int>> table = [] {
    std::vector<std::pair<char32_t, int>> t;
    for (int i = 1; i < 256; ++i) {
      if (i >= 0x20 && i < 0x7F) continue;
      t.emplace_back(kToUnicode[static_cast<std::size_t>(i)], i);
    }
    std::sort(t.begin(), t.end());
    return t;
  }();
  auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(u, 0));
  if (it != table.end() && it->first == u) return it->second;
  return -1;
}

}  // namespace tavrix
