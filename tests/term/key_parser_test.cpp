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

// In a field that takes a name the interrupt character types itself (Ctrl+C the
// heart), as Ctrl+A to Ctrl+F, Ctrl+N and Ctrl+S do everywhere; the switch
// applies to the keys read after it, also those that arrived before it.
TEST(KeyParser, InANameFieldTheInterruptCharacterTypesItself) {
  struct Case {
    const char* what;
    ControlChars control;
    bool text_entry;
    std::string bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {"Ctrl+C in a name field", {}, true, "a\003b", {"a", "\x03", "b"}},
      {"Ctrl+C elsewhere", {}, false, "a\003b", {"a", Key::kEscape, "b"}},
      {"the other picture characters in a name field",
       {},
       true,
       "\x01\x02\x04\x05\x06\x0e\x13",
       {"\x01", "\x02", "\x04", "\x05", "\x06", "\x0e", "\x13"}},
      {"the other picture characters elsewhere",
       {},
       false,
       "\x01\x02\x04\x05\x06\x0e\x13",
       {"\x01", "\x02", "\x04", "\x05", "\x06", "\x0e", "\x13"}},
      {"Escape stays Escape in a name field", {}, true, "\x1b", {Key::kEscape}},
      {"interrupt moved to Ctrl+X, in a name field",
       {0x18, 0x1c, 0x1a},
       true,
       "\x03\x18",
       {"\x03", "\x18"}},
  };
  for (const auto& c : cases) {
    KeyParser p(true, c.control);
    p.Feed(c.bytes, 0);
    p.SetTextEntry(c.text_entry);
    std::vector<std::string> keys;
    for (std::string k; !(k = p.Next(1.0)).empty();) keys.push_back(k);
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(p.TakeRequest(), Request::kNone) << c.what;
  }
  // Switched off again: Escape once more.
  KeyParser p;
  p.SetTextEntry(true);
  p.Feed("\x03\x03", 0);
  EXPECT_EQ(p.Next(1.0), "\x03");
  p.SetTextEntry(false);
  EXPECT_EQ(p.Next(1.0), Key::kEscape);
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
  // With numbers after the bracket too (only a mouse report's are dropped).
  KeyParser q;
  q.Feed("\x1b[1;5", 5.0);
  EXPECT_EQ(q.Next(5.01), "");
  std::vector<std::string> keys;
  for (std::string k; !(k = q.Next(5.06)).empty();) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{Key::kEscape, "[", "1", ";", "5"}));
}

// Events as short texts, so that a table of cases reads at a glance: a key as
// its text, a mouse event as "press L 5,12" (row, column), "release - 5,12",
// "wheel up 3,4".
std::string Describe(const Event& e) {
  if (e.IsKey()) return e.key;
  if (!e.IsMouse()) return "?";
  static const char* const kButtons[] = {"L", "M", "R", "-"};
  const std::string cell = std::to_string(e.row) + "," + std::to_string(e.col);
  switch (e.action) {
    case MouseAction::kPress:
      return std::string("press ") + kButtons[static_cast<int>(e.button)] + " " + cell;
    case MouseAction::kRelease:
      return std::string("release ") + kButtons[static_cast<int>(e.button)] + " " + cell;
    case MouseAction::kWheelUp:
      return "wheel up " + cell;
    case MouseAction::kWheelDown:
      return "wheel down " + cell;
  }
  return "?";
}

std::vector<std::string> EventsOf(std::string_view bytes, double read_at = 1.0) {
  KeyParser p;
  p.Feed(bytes, 0);
  std::vector<std::string> out;
  for (Event e; (e = p.NextEvent(read_at)).kind != EventKind::kNone;) out.push_back(Describe(e));
  return out;
}

// Mouse reports give mouse events and never a typed key: a report the game has no
// use for (motion, the sideways wheel, a broken one) gives nothing at all.
TEST(KeyParser, MouseReportsAreEventsNeverKeys) {
  const std::string x10 = "\x1b[M";
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> events;
  } cases[] = {
      {"SGR press and release", "\x1b[<0;12;5M\x1b[<0;12;5m", {"press L 5,12", "release L 5,12"}},
      {"SGR middle and right", "\x1b[<1;1;1M\x1b[<2;80;25M", {"press M 1,1", "press R 25,80"}},
      {"SGR wheel", "\x1b[<64;3;4M\x1b[<65;3;4M", {"wheel up 4,3", "wheel down 4,3"}},
      {"SGR with Shift, Alt or Ctrl held",
       "\x1b[<4;2;2M\x1b[<24;2;2M",
       {"press L 2,2", "press L 2,2"}},
      {"SGR beyond 223", "\x1b[<0;300;250M", {"press L 250,300"}},
      {"SGR motion and sideways wheel dropped", "\x1b[<32;5;5M\x1b[<35;6;6M\x1b[<66;1;1Ma", {"a"}},
      {"SGR broken: too few, too many, empty, five digits, letters",
       "\x1b[<0;5M\x1b[<0;1;2;3M\x1b[<0;;5M\x1b[<0;12345;5M\x1b[<0;1;2xb",
       {"b"}},
      {"SGR cell 0 dropped", "\x1b[<0;0;5M\x1b[<0;5;0Mc", {"c"}},
      {"SGR extra buttons dropped", "\x1b[<128;5;5M\x1b[<129;5;5M\x1b[<131;5;5Mf", {"f"}},
      {"SGR wheel release dropped", "\x1b[<64;3;4m\x1b[<65;3;4mg", {"g"}},
      {"SGR empty button number", "\x1b[<;5;5Mh", {"h"}},
      {"X10 press and release", x10 + " +%" + x10 + "#+%", {"press L 5,11", "release - 5,11"}},
      {"X10 wheel", x10 + "`!!" + x10 + "a!!", {"wheel up 1,1", "wheel down 1,1"}},
      {"X10 largest cell", x10 + " \xff\xff", {"press L 223,223"}},
      {"X10 coordinate bytes below 33 dropped", x10 + " \x1f!" + x10 + "  !d", {"d"}},
      {"X10 bytes that look like keys stay a report", x10 + " HHz", {"press L 40,40", "z"}},
      {"X10 button byte below 32 dropped", x10 + "\x01!!e", {"e"}},
      {"keys around a report",
       "q\x1b[<0;1;1Mr" + x10 + " !!s",
       {"q", "press L 1,1", "r", "press L 1,1", "s"}},
  };
  for (const auto& c : cases) EXPECT_EQ(EventsOf(c.bytes), c.events) << c.what;
}

// A report whose bytes come in several reads is joined within the Escape's wait;
// one cut short is dropped whole once the wait is over, its bytes never typed.
TEST(KeyParser, MouseReportsSplitOrCutShort) {
  KeyParser p;
  p.Feed("\x1b[M", 1.0);
  EXPECT_EQ(p.NextEvent(1.01).kind, EventKind::kNone);
  p.Feed(" ", 1.02);
  p.Feed("A", 1.03);
  EXPECT_EQ(p.NextEvent(1.03).kind, EventKind::kNone);
  p.Feed("B", 1.04);
  EXPECT_EQ(Describe(p.NextEvent(1.04)), "press L 34,33");

  struct Case {
    const char* what;
    std::string bytes;
  } cut[] = {
      {"X10 with two bytes of three", "\x1b[M H"},
      {"X10 with its button byte only", "\x1b[M "},
      {"SGR without its final letter", "\x1b[<0;12;5"},
  };
  for (const auto& c : cut) {
    KeyParser q;
    q.Feed(c.bytes, 2.0);
    EXPECT_EQ(q.NextEvent(2.01).kind, EventKind::kNone) << c.what;
    EXPECT_EQ(Describe(q.NextEvent(2.1)), "?") << c.what << ": a byte of it read as a key";
    q.Feed("k", 2.2);
    EXPECT_EQ(q.Next(2.2), "k") << c.what;
  }
}

// A reader that knows only keys skips the mouse: Next gives the keys around it.
TEST(KeyParser, KeyReaderSkipsMouseEvents) {
  EXPECT_EQ(KeysOf("\x1b[<0;1;1Ma\x1b[M !!\x1b[<64;1;1Mb"), (std::vector<std::string>{"a", "b"}));
}

TEST(Event, KeyTextsAreKeysOrPrintableCharacters) {
  struct Case {
    std::string key;
    EventKind kind;
  } cases[] = {
      {"a", EventKind::kChar},
      {" ", EventKind::kChar},
      {"\x82", EventKind::kChar},
      {Key::kEnter, EventKind::kKey},
      {Key::kBackspace, EventKind::kKey},
      {"\x7f", EventKind::kKey},
      {Key::kF1, EventKind::kKey},
      {AltKey('x'), EventKind::kKey},
      {"", EventKind::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(Event::OfKey(c.key).kind, c.kind) << c.key;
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
