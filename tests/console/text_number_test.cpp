// Reading numbers from text: leading digits, halves to even, no overflow.
#include "console/text_number.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(ReadNumber, TableOfTexts) {
  struct Case {
    const char* text;
    double number;
    long long whole;
  } cases[] = {
      {"0]", 0, 0},
      {"  42", 42, 42},
      {"-17x", -17, -17},
      {"+5", 5, 5},
      {"", 0, 0},
      {"abc", 0, 0},
      {"2.5", 2.5, 2},
      {"3.5", 3.5, 4},
      {"-2.5", -2.5, -2},
      {"12|3", 12, 12},
      {"7.25.1", 7.25, 7},
      {"- 3", 0, 0},
      {"99999999999999999999", 1e20, 9007199254740992LL},
      {"-99999999999999999999", -1e20, -9007199254740992LL},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.number) << c.text;
    EXPECT_EQ(ReadInt(c.text), c.whole) << c.text;
  }
}

}  // namespace
}  // namespace tavrix
