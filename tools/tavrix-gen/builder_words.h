// The words the builder works from, gathered the one way the catalogue, the word
// file and a daily puzzle built from the lists all use: SCOWL's lists with their
// variant spellings, WordNet's judgement of which words may stand on a board, and
// the reviewed lists of assets/src.
#pragma once

#include <filesystem>
#include <string>

#include "gen/board_words.h"
#include "gen/plan.h"
#include "gen/puzzle.h"
#include "gen/word_lists.h"

namespace tavrix::gen {

struct BuilderInputs {
  std::filesystem::path scowl = "/usr/share/dict/scowl";
  std::filesystem::path wordnet = std::filesystem::path(kWordNetDir);
  std::filesystem::path denylist;  // the author's own, "" for none
};

struct BuilderWords {
  Lexicon lexicon;  // words WordNet does not know are bag words only
  WordSet deny;     // the built-in denylist and the author's
  WordSet noboard;  // the built-in list of words kept off boards
  WordSource Source() const { return WordSource{lexicon, deny, noboard}; }
};

// Loads everything; false with a reason naming the file when SCOWL, a WordNet
// file or the author's denylist cannot be read (WordNet's files are required: a
// catalogue never skips their check).
bool LoadBuilderWords(const BuilderInputs& in, BuilderWords& out, std::string& error);

// Makes every board word of lex that judge does not know a bag word only.
void KeepUnknownOffBoards(const BoardWordJudge& judge, Lexicon& lex);

}  // namespace tavrix::gen
