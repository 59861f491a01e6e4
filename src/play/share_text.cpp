// The result line of a daily puzzle.
#include "play/share_text.h"

#include "data/date_text.h"

namespace tavrix {

namespace {

constexpr char kFoundGlyph = '\xfe';   // ■
constexpr char kHintedGlyph = '\x08';  // ◘
constexpr char kMissedGlyph = '\xfa';  // ·

char MarkChar(WordMark m, bool ascii) {
  switch (m) {
    case WordMark::kFound:
      return ascii ? '#' : kFoundGlyph;
    case WordMark::kHinted:
      return ascii ? '+' : kHintedGlyph;
    case WordMark::kMissed:
      break;
  }
  return ascii ? '-' : kMissedGlyph;
}

// "1 hint", "2 hints".
std::string Counted(long long n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ShareFacts ShareFactsOf(const PlaySession& game, const CalendarDate& day, long long streak) {
  ShareFacts f;
  f.day = day;
  for (const FoundWord& w : game.FoundOrder()) {
    f.marks.push_back(w.hinted ? WordMark::kHinted : WordMark::kFound);
  }
  for (long long n = game.BoardWordsFound(); n < game.BoardWordsTotal(); ++n) {
    f.marks.push_back(WordMark::kMissed);
  }
  f.seconds = game.ElapsedSeconds();
  f.tries = game.InvalidAttempts();
  f.hints = game.HintsUsed();
  f.bag_words = game.BagWordsFound();
  f.streak = streak;
  return f;
}

std::string ShareText(const ShareFacts& facts, bool ascii) {
  std::string marks;
  for (WordMark m : facts.marks) marks += MarkChar(m, ascii);
  return "Tavrix " + IsoDateText(facts.day) + "  " + marks + "  " + MinSecText(facts.seconds) +
         "  " + Counted(facts.tries, "try", "tries") + "  " +
         Counted(facts.hints, "hint", "hints") + "  " + std::to_string(facts.bag_words) +
         " bag  streak " + std::to_string(facts.streak);
}

}  // namespace tavrix
