// Terminal bytes to key texts, including the Escape timing and split sequences.
#include "term/key_parser.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/keys.h"
#include "term/cp437.h"

namespace tavrix {
namespace {

std::vector<std::string> KeysOf(std::string_view bytes, bool utf8 = true) {
  KeyParser p(utf8);
  p.Feed(bytes, 0);
  std::vector<std::string> out;
  for (std::string k; !(k = p.Next(1.0)).empty();) out.push_back(k);
  return out;
}

TEST(KeyParser, SequencesOfCommonTerminals) {
  struct Case {
    std::string bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {"aZ5", {"a", "Z", "5"}},
      // The player menu's letters for F1, F2, F5 and F10 arrive as themselves.
      {"NnEeRrHh?", {"N", "n", "E", "e", "R", "r", "H", "h", "?"}},
      {"\r", {Key::kEnter}},
      {"\n", {Key::kEnter}},
      {"\x7f", {Key::kBackspace}},
      {"\x08", {Key::kBackspace}},
      {" ", {Key::kSpace}},
      {"\x13\x11", {"\x13", "\x11"}},        // Ctrl+S and Ctrl+Q arrive as characters
      {"a\003b", {"a", Key::kEscape, "b"}},  // Ctrl+C works as Escape
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {Key::kUp, Key::kDown, Key::kRight, Key::kLeft}},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", {Key::kUp, Key::kDown, Key::kRight, Key::kLeft}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {Key::kF1, Key::kF2, Key::kF3, Key::kF4}},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {Key::kF1, Key::kF2, Key::kF3, Key::kF4}},
      {"\x1b[15~\x1b[21~", {Key::kF5, Key::kF10}},
      {"\x1b[[A\x1b[[B\x1b[[E", {Key::kF1, Key::kF2, Key::kF5}},  // Linux console
      {"\x1b[5~\x1b[6~\x1b[3~", {Key::kPageUp, Key::kPageDown, Key::kDelete}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[7~\x1b[8~\x1bOH\x1bOF",
       {Key::kHome, Key::kEnd, Key::kHome, Key::kEnd, Key::kHome, Key::kEnd, Key::kHome,
        Key::kEnd}},
      {"\x1b[1;5C\x1b[1;5D\x1bOc\x1bOd",
       {Key::kCtrlRight, Key::kCtrlLeft, Key::kCtrlRight, Key::kCtrlLeft}},
      {"\x1b[1;2P\x1b[1;3A", {Key::kF1, Key::kUp}},
      {"\x1b[2~\x1b[17~\x1b[200~x", {"x"}},  // keys the game does not use give nothing
      // A number of any length is read without overflow and names no key.
      {"\x1b[111~\x1b[11561511560~\x1b[99999999999999999999~x", {"x"}},
      {"\x1b\x1b[A", {Key::kEscape, Key::kUp}},
      {std::string("a\0b", 3), {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeysOf(c.bytes), c.keys) << c.bytes.substr(1);
}

// The terminal's signal characters: interrupt is Escape, suspend and quit are
// requests kept apart from the keys (in their order); the characters are the
// terminal's, so a changed or switched-off one gives its key back.
TEST(KeyParser, SignalCharactersOfTheTerminalSettings) {
  struct Case {
    const char* what;
    ControlChars control;
    std::string bytes;
    std::vector<std::string> keys;
    std::vector<Request> requests;
  } cases[] = {
      {"the usual characters",
       {},
       "x\x1ay\x1c\x03",
       {"x", "y", Key::kEscape},
       {Request::kSuspend, Request::kQuit}},
      {"Ctrl+Z twice", {}, "\x1a\x1a", {}, {Request::kSuspend, Request::kSuspend}},
      {"suspend and quit switched off", {0x03, 0, 0}, "\x1a\x1c", {"\x1a", "\x1c"}, {}},
      {"interrupt moved to Ctrl+X", {0x18, 0x1c, 0x1a}, "\x03\x18", {"\x03", Key::kEscape}, {}},
      // A switched-off character is kept as 0: a NUL byte is still no signal.
      {"all three switched off",
       {0, 0, 0},
       std::string("\0a\x03\x1a\x1c", 5),
       {"a", "\x03", "\x1a", "\x1c"},
       {}},
      {"inside an escape sequence it is no signal", {}, "\x1b[1;5C", {Key::kCtrlRight}, {}},
  };
  for (const auto& c : cases) {
    KeyParser p(true, c.control);
    p.Feed(c.bytes, 0);
    std::vector<std::string> keys;
    for (std::string k; !(k = p.Next(1.0)).empty();) keys.push_back(k);
    std::vector<Request> requests;
    for (Request r; (r = p.TakeRequest()) != Request::kNone;) requests.push_back(r);
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(requests, c.requests) << c.what;
  }
}

TEST(KeyParser, TypedUtf8BecomesCodePage437) {
  EXPECT_EQ(KeysOf("\xc3\xa9"), std::vector<std::string>{"\x82"});      // é
  EXPECT_EQ(KeysOf("\xe2\x99\xa5"), std::vector<std::string>{"\x03"});  // ♥
  EXPECT_EQ(KeysOf("\xc2\xbf"), std::vector<std::string>{"\xa8"});      // ¿
  EXPECT_EQ(KeysOf("\xe2\x82\xac"
                   "a"),
            std::vector<std::string>{"a"});  // € has no code
  EXPECT_EQ(KeysOf("\xf0\x9f\x98\x80"
                   "b"),
            std::vector<std::string>{"b"});
  EXPECT_EQ(KeysOf("\x80\xff"
                   "c"),
            std::vector<std::string>{"c"});
  EXPECT_EQ(KeysOf("\xe9", false), std::vector<std::string>{"\x82"});  // Latin-1 terminal
}

TEST(KeyParser, LoneEscapeWaitsFiftyMilliseconds) {
  KeyParser p;
  p.Feed("\x1b", 10.0);
  EXPECT_EQ(p.Next(10.0), "");
  EXPECT_EQ(p.Next(10.049), "");
  EXPECT_DOUBLE_EQ(p.Deadline(), 10.05);
  EXPECT_EQ(p.Next(10.05), Key::kEscape);
  EXPECT_EQ(p.Next(10.06), "");
  EXPECT_EQ(p.Deadline(), std::numeric_limits<double>::infinity());
}

// Alt and a letter arrives as Escape and the letter together; read as Escape it
// would quit the play screen unasked.
TEST(KeyParser, EscapeWithAPrintableCharacterAtOnceIsAnAltKey) {
  EXPECT_EQ(KeysOf("\x1bx"), std::vector<std::string>{AltKey('x')});
  EXPECT_EQ(KeysOf("\x1bY\x1b \x1b~"),
            (std::vector<std::string>{AltKey('Y'), AltKey(' '), AltKey('~')}));
  EXPECT_EQ(KeysOf("\x1b\x1bq"), (std::vector<std::string>{Key::kEscape, AltKey('q')}));
  EXPECT_EQ(KeysOf("\x1b\t"), (std::vector<std::string>{Key::kEscape, Key::kTab}));
  EXPECT_NE(AltKey('y'), Key::kEscape);

  KeyParser p;  // the letter in a later read, still within the Escape's wait
  p.Feed("\x1b", 1.0);
  EXPECT_EQ(p.Next(1.01), "");
  p.Feed("y", 1.02);
  EXPECT_EQ(p.Next(1.02), AltKey('y'));

  KeyParser late;  // a lone Escape stays Escape; the letter after the wait is a key
  late.Feed("\x1b", 1.0);
  EXPECT_EQ(late.Next(1.06), Key::kEscape);
  late.Feed("y", 1.07);
  EXPECT_EQ(late.Next(1.07), "y");
}

TEST(KeyParser, SequenceSplitAcrossReadsIsJoined) {
  KeyParser p;
  p.Feed("\x1b", 1.0);
  EXPECT_EQ(p.Next(1.01), "");
  p.Feed("[", 1.02);
  EXPECT_EQ(p.Next(1.03), "");
  p.Feed("1", 1.03);
  p.Feed("5~", 1.04);
  EXPECT_EQ(p.Next(1.04), Key::kF5);
  p.Feed("\xe2\x99", 2.0);
  EXPECT_EQ(p.Next(2.0), "");
  p.Feed("\xa5", 2.01);
  EXPECT_EQ(p.Next(2.01), "\x03");
}

TEST(KeyParser, EscapeWaitAcrossReads) {
  // Reads at given times (an empty one is a poll with nothing new), each with the
  // keys that must be ready right after it. The wait runs from the first byte still
  // pending, and starts again when a key is taken from the bytes of the same read.
  struct Read {
    std::string bytes;
    double at;
    std::vector<std::string> keys;
  };
  struct Case {
    const char* what;
    std::vector<Read> reads;
  } cases[] = {
      {"an arrow split, then F2 split: the F2 Escape waits from the second read",
       {{"\x1b[", 1.00, {}},
        {"A\x1b", 1.04, {Key::kUp}},
        {"", 1.06, {}},
        {"OQ", 1.07, {Key::kF2}}}},
      {"a sequence whose rest comes later than the wait, however often it trickles",
       {{"\x1b", 1.00, {}}, {"[", 1.03, {}}, {"", 1.049, {}}, {"", 1.06, {Key::kEscape, "["}}}},
  };
  for (const auto& c : cases) {
    KeyParser p;
    for (const auto& r : c.reads) {
      p.Feed(r.bytes, r.at);
      std::vector<std::string> keys;
      for (std::string k; !(k = p.Next(r.at)).empty();) keys.push_back(k);
      EXPECT_EQ(keys, r.keys) << c.what << ", at " << r.at;
    }
  }
}

TEST(KeyParser, KeysKeepTheirArrivalTime) {
  KeyParser p;
  EXPECT_EQ(p.NextArrival(), std::numeric_limits<double>::infinity());
  p.Feed("ab", 3.0);
  p.Feed("c", 3.5);
  EXPECT_DOUBLE_EQ(p.NextArrival(), 3.0);
  p.Next(4.0);
  p.Next(4.0);
  EXPECT_DOUBLE_EQ(p.NextArrival(), 3.5);
}

TEST(KeyParser, SequenceCutShortGivesEscapeAndTheRestAsKeys) {
  KeyParser p;
  p.Feed("\x1b[", 5.0);
  EXPECT_EQ(p.Next(5.01), "");
  EXPECT_EQ(p.Next(5.06), Key::kEscape);
  EXPECT_EQ(p.Next(5.06), "[");
  EXPECT_EQ(p.Next(5.06), "");
}

TEST(Cp437, EveryCodeShowsAsAPrintableCharacter) {
  for (int code = 0; code < 256; ++code) {
    const char32_t u = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0)) << code;
    const char a = Cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(a >= 0x20 && a < 0x7f) << code;
    if (code != 0 && code != 32) {
      EXPECT_EQ(UnicodeToCp437(u), code) << code;
    }
  }
  EXPECT_EQ(Cp437ToUnicode(4), U'♦');
  EXPECT_EQ(Cp437ToUnicode(16), U'►');
  EXPECT_EQ(Cp437ToUnicode(24), U'↑');
  EXPECT_EQ(Cp437ToUnicode(127), U'⌂');
  EXPECT_EQ(Cp437ToUnicode(205), U'═');
  EXPECT_EQ(Cp437ToUnicode(220), U'▄');
}

}  // namespace
}  // namespace tavrix
