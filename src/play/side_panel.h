// The lower right panel of the play screen: the key help (the player's name and
// the play keys) or the word bag (the bag words found so far, eight lines a page).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "data/puzzle.h"
#include "play/play_state.h"

namespace tavrix {

// Draws the key help for the player named name; sound_on chooses the F4 line.
void ShowKeyHelp(Console& con, PlayState& state, std::string_view name, bool sound_on);

// The hint key's line of the key help, with the free hints the bag words have
// earned ("F3 Hint (1 free)"); drawn only while the key help is shown.
void ShowHintKey(Console& con, const PlayState& state);

// Opens the word bag on its last page.
void ShowWordBag(Console& con, PlayState& state);

// Page Up and Page Down: act only while the bag is shown with found words, and
// only when there is a page to go to.
void BagPageUp(Console& con, PlayState& state);
void BagPageDown(Console& con, PlayState& state);

// The found bag words in table order, each followed by a blank, packed into lines
// of at most 16 characters.
std::vector<std::string> PackBagLines(const WordTable& words);

}  // namespace tavrix
