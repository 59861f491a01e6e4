// What words mean, from WordNet's files (Debian's wordnet-base): a word looked up
// by binary search in the sorted index of each part of speech, an inflected form
// led to its base form through the exception lists and the suffix rules, and the
// first definitions of its senses read from the data files.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "words/dict_file.h"

namespace tavrix {

// Where Debian's wordnet-base puts the files.
inline constexpr std::string_view kWordNetFolder = "/usr/share/wordnet";
// Definitions kept per part of speech of a word.
inline constexpr int kDefinitionsPerPart = 3;

enum class PartOfSpeech { kNoun, kVerb, kAdjective, kAdverb };
inline constexpr std::array<PartOfSpeech, 4> kPartsOfSpeech = {
    PartOfSpeech::kNoun, PartOfSpeech::kVerb, PartOfSpeech::kAdjective, PartOfSpeech::kAdverb};
// "noun", "verb", "adj." or "adv.".
std::string_view PartLabel(PartOfSpeech part);

enum class WordNetState {
  kReady,         // at least one part of speech can be looked up
  kNotInstalled,  // the folder or its index files are not there
  kUnreadable,    // files are there but none can be read
};

// The meanings of a word in one part of speech.
struct PartMeanings {
  PartOfSpeech part = PartOfSpeech::kNoun;
  // The form found in WordNet, in lower case with blanks between the words of a
  // collocation: the word itself, or its base form ("ring" for "rang").
  std::string base;
  // The definitions of the first senses (the gloss without its example
  // sentences), printable ASCII only.
  std::vector<std::string> definitions;
  int senses = 0;  // how many senses the index lists
  // How many of them were met in tagged text (the index's tagsense_cnt): how much
  // the word is used in this part of speech.
  int tagged_senses = 0;
};

struct WordMeanings {
  std::string word;  // the word asked for, in lower case
  // Those found, the most used first (the most tagged senses); of two used alike
  // noun, verb, adjective, adverb.
  std::vector<PartMeanings> parts;
  bool Found() const { return !parts.empty(); }
};

class WordNet {
 public:
  // Opens the files of folder (index.*, data.*, *.exc); each is read only where
  // a lookup needs it, never whole (the small index and exception files are only
  // asked of the disk whole, into the system's cache).
  explicit WordNet(const std::filesystem::path& folder);
  // The same files as bytes in memory by file name ("index.noun", "noun.exc"...),
  // for tests and fuzzing; the bytes must outlive the object.
  explicit WordNet(const std::map<std::string, std::string_view>& files);

  WordNetState State() const { return state_; }
  // The system's reason when the state is kUnreadable.
  int Error() const { return error_; }

  // The meanings of word (any case; only letters, as in a puzzle), at most
  // max_definitions per part of speech. In each part the word itself is looked up
  // first, then the base forms its exception list gives, then those of the suffix
  // rules; the first one in the index is taken.
  WordMeanings Lookup(std::string_view word, int max_definitions = kDefinitionsPerPart);
  // The same for many words at once, in their order: the searches of all of them
  // in the exception lists and then in the indexes go side by side, and their
  // synsets are asked of the disk together, which is much faster while the files
  // are not in the page cache.
  std::vector<WordMeanings> LookupAll(const std::vector<std::string_view>& words,
                                      int max_definitions = kDefinitionsPerPart);

 private:
  struct Part {
    DictFile index, data, exceptions;
  };
  // The index entry taken for one part of speech of a word.
  struct Entry {
    PartOfSpeech pos = PartOfSpeech::kNoun;
    std::string lemma;
    int senses = 0;
    int tagged_senses = 0;
    std::vector<std::string> offsets;  // of the first senses, as the index writes them
  };
  void Settle();
  // The entries of each part of speech of the words results[w] for w in asked.
  std::vector<std::vector<Entry>> FindEntries(const std::vector<WordMeanings>& results,
                                              const std::vector<std::size_t>& asked,
                                              int max_definitions);
  // The entry of the index line of lemma; false when the line gives no synset.
  static bool ReadIndexLine(PartOfSpeech pos, const std::string& lemma, std::string_view line,
                            int max_definitions, Entry& out);
  // Asks the system for every synset line the entries lead to, without waiting.
  void PrefetchSynsets(const std::vector<std::vector<Entry>>& entries);
  PartMeanings ReadMeanings(const Entry& entry);

  std::array<Part, 4> parts_;
  WordNetState state_ = WordNetState::kNotInstalled;
  int error_ = 0;
};

// Bytes from a file made fit to show: tabs and line ends become blanks, other
// control bytes (below 32 and 127) are dropped, each run of bytes above 126
// becomes one "?"; blanks are folded to one and trimmed at both ends.
std::string PrintableText(std::string_view bytes);
// The definition in a gloss: the text before its first example sentence (a
// quoted text after "; "), printable; the whole gloss when it has no definition.
std::string GlossDefinition(std::string_view gloss);

}  // namespace tavrix
