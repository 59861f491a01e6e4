// Gathering the builder's words.
#include "builder_words.h"

#include <vector>

#include "builtin_lists.h"

namespace tavrix::gen {

void KeepUnknownOffBoards(const BoardWordJudge& judge, Lexicon& lex) {
  // Words are gathered first and changed afterwards, so the lexicon is not altered while ForEach
  // walks it or while the judge, which is handed it too, decides.
  std::vector<std::string> unknown;
  lex.ForEach([&](const std::string& w, int, int board_level) {
    if (board_level > 0 && !judge.Knows(w, &lex)) unknown.push_back(w);
  });
  for (const auto& w : unknown) lex.KeepOffBoards(w);
}

bool LoadBuilderWords(const BuilderInputs& in, BuilderWords& out, std::string& error) {
  if (!out.lexicon.LoadScowl(in.scowl, kBagWordLevel, error)) {
    error += " (Debian package scowl; or give --scowl DIR)";
    return false;
  }
  BoardWordJudge judge;
  if (!judge.Load(in.wordnet, error)) {
    error += " (Debian package wordnet-base; or give --wordnet DIR)";
    return false;
  }
  // Needs both loads above: the board words come from SCOWL, the verdicts from WordNet. The result
  // stays in the lexicon, so the judge can go out of scope.
  KeepUnknownOffBoards(judge, out.lexicon);
  out.deny.AddText(BuiltinDenylist());
  out.noboard.AddText(BuiltinNoboard());
  return in.denylist.empty() || out.deny.LoadFile(in.denylist, error);
}

}  // namespace tavrix::gen
