// The result of a finished daily puzzle as a line to pass on: the day, one mark a
// board word, the time, the tries, the hints, the bag words and the streak, and
// never a word or a letter of the puzzle.
#pragma once

#include <string>
#include <vector>

#include "data/calendar.h"
#include "play/play_session.h"

namespace tavrix {

// How one board word went.
enum class WordMark { kFound, kHinted, kMissed };

// What the line tells of a game.
struct ShareFacts {
  CalendarDate day;
  std::vector<WordMark> marks;  // the found words in the order found, then the missed
  long long seconds = 0;
  long long tries = 0;  // invalid attempts, paid hints among them
  long long hints = 0;
  long long bag_words = 0;
  long long streak = 0;
};

// The facts of game on day, with the streak it leaves.
ShareFacts ShareFactsOf(const PlaySession& game, const CalendarDate& day, long long streak);

// "Tavrix 2027-01-02  ■■■◘■■■■■  0:54  0 tries  1 hint  3 bag  streak 4", in code
// page 437: a square for a word found, a square with a hole for one found after a
// hint, a dot for one missed. ascii: "#", "+" and "-" instead, for a terminal that
// shows nothing else.
std::string ShareText(const ShareFacts& facts, bool ascii);

}  // namespace tavrix
