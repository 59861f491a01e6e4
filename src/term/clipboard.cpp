// Offering a text to the terminal's clipboard.
#include "term/clipboard.h"

#include <cstdint>

#include "term/cp437.h"

namespace tavrix {

namespace {

void AppendUtf8(std::string& out, char32_t u) {
  const auto put = [&out](std::uint32_t b) { out += static_cast<char>(b); };
  const auto v = static_cast<std::uint32_t>(u);
  if (v < 0x80) {
    put(v);
  } else if (v < 0x800) {
    put(0xC0 | (v >> 6));
    put(0x80 | (v & 0x3F));
  } else {
    put(0xE0 | (v >> 12));
    put(0x80 | ((v >> 6) & 0x3F));
    put(0x80 | (v & 0x3F));
  }
}

std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16 |
                            static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(n >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

std::string ClipboardSequence(std::string_view cp437_text, bool utf8) {
  std::string text;
  for (char c : cp437_text) {
    const auto code = static_cast<std::uint8_t>(c);
    if (utf8) {
      AppendUtf8(text, Cp437ToUnicode(code));
    } else {
      text += Cp437ToAscii(code);
    }
  }
  return "\x1b]52;c;" + Base64(text) + "\a";
}

}  // namespace tavrix
