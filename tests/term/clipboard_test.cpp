// The clipboard offer: the text in base64 inside OSC 52, as UTF-8 or ASCII, and
// nothing else.
#include "term/clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix {
namespace {

TEST(ClipboardSequence, CarriesTheTextInBase64AsUtf8OrAscii) {
  struct Case {
    std::string text;  // code page 437
    bool utf8;
    std::string base64;
  } cases[] = {
      {"", true, ""},
      {"T", true, "VA=="},
      {"Ta", true, "VGE="},
      {"Tav", true, "VGF2"},
      {"Tavrix 1", true, "VGF2cml4IDE="},
      // The square and the dot of a result line: U+25A0, U+00B7.
      {"\xfe\xfa", true, "4pagwrc="},
      {"\xfe\xfa", false, "Iy4="},  // "#." without UTF-8
      // Control bytes go as their pictures (U+25D8, U+2190...), never as themselves.
      {"\x08\x1b\x07", true, "4peY4oaQ4oCi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClipboardSequence(c.text, c.utf8), "\x1b]52;c;" + c.base64 + "\a") << c.base64;
  }
}

}  // namespace
}  // namespace tavrix
