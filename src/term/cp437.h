// Translation between the program's code page 437 and what a terminal shows.
#pragma once

#include <cstdint>

namespace tavrix {

// The Unicode character a code page 437 code shows as (1-31 and 127 as pictures).
char32_t Cp437ToUnicode(std::uint8_t code);
// A printable ASCII stand-in for the same code (never a control character).
char Cp437ToAscii(std::uint8_t code);
// The code page 437 code of a typed Unicode character, or -1 when it has none.
int UnicodeToCp437(char32_t u);

}  // namespace tavrix
