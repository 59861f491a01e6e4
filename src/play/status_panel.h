// The status panel in the upper right of the play screen: collection or free
// play, the puzzle and its difficulty, the clock, the invalid attempts and the
// board and bag word counts.
#pragma once

#include <string>

#include "console/console.h"
#include "play/play_state.h"

namespace tavrix {

// The value a panel update rewrites.
enum class PanelLine { kClock, kInvalidAttempts, kBoardWords, kBagWords };

// Draws the whole panel from column col: the puzzle's titles and difficulty, and
// the session's limits and counters as they start.
void SetUpStatusPanel(Console& con, PlayState& state, int col);

// Rewrites one value of the panel, in place.
void UpdateStatusPanel(Console& con, PlayState& state, PanelLine line, int col);

// The feedback for a submitted word, entry as it was typed: a word found now (the
// keyword, a board word, a bag word), one found before, a word not in the
// puzzle, or too few letters to be judged. A bag word that earns a free hint
// says so.
Feedback WordFeedback(const Judgement& judged, std::string_view entry);
// The feedback for a hint: given (free or for a try), or refused and why.
Feedback HintFeedback(const HintResult& hint);
// The feedback for the word bag's key in a puzzle without bag words.
Feedback NoBagWordsFeedback();

// Shows f on the feedback line under the counts (an empty text clears it). Writes
// only when f differs from what the line shows: the new text, and what the screen
// drew there over what is left of the old one. A text that would cover something
// the screen drew there (a large background picture) is not shown.
void ShowFeedback(Console& con, PlayState& state, const Feedback& f);

}  // namespace tavrix
