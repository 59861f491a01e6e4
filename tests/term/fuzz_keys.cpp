// Fuzz target: any byte stream, split at any points and fed at any times, gives
// only well-formed key texts (a character, an extended key or an Alt key) and mouse
// events at cells from 1 on. A stream of mouse reports alone (whole, or cut short
// and then left for longer than the Escape wait, as when a link drops bytes; any
// button, motion and cell) gives mouse events and never a key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "term/key_parser.h"

namespace {

// Takes every ready event; aborts on a malformed one, or on any key when keys_allowed
// is false.
void Drain(tavrix::KeyParser& parser, double now, bool keys_allowed) {
  for (tavrix::Event e = parser.NextEvent(now); e.kind != tavrix::EventKind::kNone;
       e = parser.NextEvent(now)) {
    if (e.IsMouse()) {
      if (e.row < 1 || e.col < 1 || e.row > 9999 || e.col > 9999) std::abort();
      continue;
    }
    if (!e.IsKey() || !keys_allowed) std::abort();
    const std::string& k = e.key;
    const bool one = k.size() == 1 && k[0] != '\0';
    const bool extended = k.size() == 2 && k[0] == '\0';
    const bool alt = k.size() == 2 && k[0] == '\x1b' && k[1] >= 0x20 && k[1] <= 0x7e;
    if (!one && !extended && !alt) std::abort();
  }
}

// Any bytes: each chunk is a length byte, a time step byte, then the bytes themselves.
void AnyBytes(const std::uint8_t* data, std::size_t size) {
  tavrix::KeyParser parser(size > 0 && (data[0] & 1));
  double now = 0;
  std::size_t i = 1;
  while (i < size) {
    const std::size_t len = data[i] % 8;
    const double step = i + 1 < size ? data[i + 1] / 1000.0 : 0;
    i += 2;
    const std::size_t take = i < size ? std::min(len, size - i) : 0;
    parser.Feed(std::string_view(reinterpret_cast<const char*>(data + i), take), now);
    i += take;
    now += step;
    Drain(parser, now, true);
  }
  Drain(parser, now + 1, true);
}

// Mouse reports only: each is four bytes (form and cut, button code, column, row),
// fed in two reads; a report cut short is followed by a pause past the wait.
void ReportsOnly(const std::uint8_t* data, std::size_t size) {
  tavrix::KeyParser parser;
  double now = 0;
  for (std::size_t i = 1; i + 4 <= size; i += 4) {
    const std::uint8_t form = data[i];
    std::string report;
    if (form & 1) {
      report = "\x1b[<" + std::to_string(data[i + 1]) + ";" + std::to_string(data[i + 2] * 7) +
               ";" + std::to_string(data[i + 3] * 5) + ((form & 2) ? "m" : "M");
    } else {
      report = std::string("\x1b[M") + static_cast<char>(data[i + 1]) +
               static_cast<char>(data[i + 2]) + static_cast<char>(data[i + 3]);
    }
    // The first read holds at least the three bytes that say it is a report.
    const std::size_t split = 3 + (form >> 2) % (report.size() - 2);
    const bool cut = (form & 0x80) != 0;
    parser.Feed(std::string_view(report).substr(0, split), now);
    now += 0.001;
    Drain(parser, now, false);
    if (!cut) parser.Feed(std::string_view(report).substr(split), now);
    now += cut ? tavrix::KeyParser::kEscapeWait + 0.001 : 0.001;
    Drain(parser, now, false);
  }
  Drain(parser, now + 1, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && (data[0] & 2)) {
    ReportsOnly(data, size);
  } else {
    AnyBytes(data, size);
  }
  return 0;
}
