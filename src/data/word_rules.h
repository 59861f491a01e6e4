// How long a puzzle's words are: the rules the game, the puzzle builder and the
// catalogue checker share, written once.
#pragma once

namespace tavrix {

// A word shorter than this is never judged (nor built, nor accepted by the checker).
inline constexpr int kShortestWord = 3;
// The letter wheel holds a keyword of this many letters.
inline constexpr int kShortestKeyword = 4;
inline constexpr int kLongestKeyword = 7;

}  // namespace tavrix
