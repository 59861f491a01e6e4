// Which words may stand on a board: those a fair player knows. The builder asks
// WordNet's files (Debian's wordnet-base) at build time: a word is known when
// WordNet lists it for some part of speech in a sense that is no proper name, or
// leads to such a base form through its exception lists or its suffix rules (with
// the doubled consonant and the y to i of regular English spelling: SWAPPED,
// READIED). A regular past or comparative of a word whose irregular one is at
// least as common is not known (HIDED beside HID, WAKED beside WOKE, BADDER
// beside WORSE), nor an inflection WordNet's rules do not make (no comparative of
// a word that is no adjective, no -ing form of a noun).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gen/word_lists.h"

namespace tavrix::gen {

// Where Debian's wordnet-base puts the files.
inline constexpr std::string_view kWordNetDir = "/usr/share/wordnet";

class BoardWordJudge {
 public:
  // Reads index.*, data.* and *.exc of the four parts of speech from dir. False,
  // with a reason naming the file, when one is missing, unreadable or damaged (a
  // line that is no entry, a synset offset that leads to no synset, no entries).
  bool Load(const std::filesystem::path& dir, std::string& error);
  // The same from file texts by name ("index.noun", "noun.exc"...), for tests;
  // dir_name stands for the folder in the reasons.
  bool LoadTexts(const std::map<std::string, std::string>& files, std::string_view dir_name,
                 std::string& error);

  // True when word (capitals or small letters) is known as above; levels gives
  // how common the forms are (SCOWL sizes), and without it any irregular form
  // counts as common.
  bool Knows(std::string_view word, const Lexicon* levels = nullptr) const;

 private:
  struct Part {
    // Lemmas of plain small letters with whether some sense writes them in small
    // letters (false: a proper name only).
    std::unordered_map<std::string, bool> lemmas;
    // Irregular form -> its base forms, and base form -> its irregular forms.
    std::unordered_map<std::string, std::vector<std::string>> bases, forms;
  };
  bool Read(std::size_t part, const std::string& index, const std::string& data,
            const std::string& exceptions, const std::array<std::string, 3>& names,
            std::string& error);
  bool KnownIn(std::size_t part, const std::string& word, const Lexicon* levels) const;
  bool CommonLemma(std::size_t part, const std::string& lemma) const;
  // True when base has an irregular form of the same kind as the regular form
  // form, at least as common.
  bool HasIrregularLike(std::size_t part, const std::string& base, const std::string& form,
                        const Lexicon* levels) const;

  std::array<Part, 4> parts_;  // noun, verb, adjective, adverb
};

}  // namespace tavrix::gen
