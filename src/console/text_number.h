// The one rule for reading numbers from text: leading blanks skipped, an optional
// sign, digits and a decimal fraction; reading stops at the first other character
// and a text without digits reads as 0. Whole numbers round halves to even.
#pragma once

#include <string_view>

namespace tavrix {

double ReadNumber(std::string_view text);
// ReadNumber rounded half to even and held within +-(2^53) so that a twenty-digit
// field never overflows.
long long ReadInt(std::string_view text);

}  // namespace tavrix
