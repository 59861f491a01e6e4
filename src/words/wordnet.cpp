// Looking words up in WordNet's index, exception and data files.
#include "words/wordnet.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "data/line_reader.h"
#include "data/wordnet_text.h"

namespace tavrix {

namespace {

// The longest word looked up; WordNet's longest lemmas are shorter.
constexpr std::size_t kMaxWordLength = 64;
// Bytes asked of the disk ahead for each synset line: most lines are far shorter.
constexpr std::size_t kPrefetchBytes = 4096;
// Index and exception files up to this size are asked of the disk whole when
// opened: the lookups of a document visit them in many places, and one long read
// ahead is quicker than many small ones.
constexpr std::uint64_t kWholeFileBytes = 1 << 20;

struct PartFiles {
  const char* index;
  const char* data;
  const char* exceptions;
};
constexpr std::array<PartFiles, 4> kFiles = {{
    {"index.noun", "data.noun", "noun.exc"},
    {"index.verb", "data.verb", "verb.exc"},
    {"index.adj", "data.adj", "adj.exc"},
    {"index.adv", "data.adv", "adv.exc"},
}};

// A field of decimal digits as a number; nullopt for anything else.
std::optional<std::uint64_t> Number(std::string_view field) {
  std::uint64_t n = 0;
  if (field.empty() || field.size() > 18) return std::nullopt;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return n;
}

// A lemma as the index files write them: lower-case letters, digits and _ - ' . only.
bool IsLemma(std::string_view text) {
  if (text.empty() || text.size() > kMaxWordLength) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '\'' ||
           c == '.';
  });
}

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

// The forms of word to look up in the index of pos, in order, each once: the word
// itself, the base forms its line of the exception list gives, then those of the
// suffix rules.
std::vector<std::string> Candidates(PartOfSpeech pos, const std::string& word,
                                    const std::optional<DictLine>& exception) {
  std::vector<std::string> forms = {word};
  if (exception) {
    const auto fields = BlankFields(exception->text);
    for (std::size_t i = 1; i < fields.size(); ++i) forms.emplace_back(fields[i]);
  }
  for (const DetachmentRule& rule : DetachmentRules(static_cast<std::size_t>(pos))) {
    if (word.size() > rule.suffix.size() && word.ends_with(rule.suffix)) {
      forms.push_back(word.substr(0, word.size() - rule.suffix.size()) + std::string(rule.ending));
    }
  }
  std::vector<std::string> candidates;
  for (std::string& form : forms) {
    if (IsLemma(form) && std::find(candidates.begin(), candidates.end(), form) == candidates.end())
      candidates.push_back(std::move(form));
  }
  return candidates;
}

}  // namespace

std::string_view PartLabel(PartOfSpeech part) {
  switch (part) {
    case PartOfSpeech::kNoun:
      return "noun";
    case PartOfSpeech::kVerb:
      return "verb";
    case PartOfSpeech::kAdjective:
      return "adj.";
    case PartOfSpeech::kAdverb:
      return "adv.";
  }
  return "";
}

std::string PrintableText(std::string_view bytes) {
  std::string out;
  bool blank = false, strange = false;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
      blank = true;
      strange = false;
      continue;
    }
    if (c < 32 || c == 127) continue;
    if (c > 126) {
      if (strange) continue;
      strange = true;
    } else {
      strange = false;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c > 126 ? '?' : ch;
  }
  return out;
}

std::string GlossDefinition(std::string_view gloss) {
  const std::size_t example = gloss.find("; \"");
  std::string definition = PrintableText(gloss.substr(0, example));
  if (definition.empty() || definition.front() == '"') return PrintableText(gloss);
  return definition;
}

WordNet::WordNet(const std::filesystem::path& folder) {
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    parts_[p].index = DictFile(folder / kFiles[p].index);
    parts_[p].data = DictFile(folder / kFiles[p].data);
    parts_[p].exceptions = DictFile(folder / kFiles[p].exceptions);
    for (DictFile* f : {&parts_[p].index, &parts_[p].exceptions}) {
      if (f->Size() <= kWholeFileBytes) f->PrefetchWhole();
    }
  }
  Settle();
}

WordNet::WordNet(const std::map<std::string, std::string_view>& files) {
  const auto open = [&files](const char* name) {
    const auto it = files.find(name);
    if (it == files.end()) {
      DictFile missing(std::filesystem::path{});
      return missing;
    }
    return DictFile::FromText(it->second);
  };
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    parts_[p].index = open(kFiles[p].index);
    parts_[p].data = open(kFiles[p].data);
    parts_[p].exceptions = open(kFiles[p].exceptions);
  }
  Settle();
}

void WordNet::Settle() {
  state_ = WordNetState::kNotInstalled;
  for (Part& part : parts_) {
    if (part.index.IsOpen() && part.data.IsOpen()) {
      state_ = WordNetState::kReady;
      error_ = 0;
      return;
    }
    for (const DictFile* f : {&part.index, &part.data}) {
      if (!f->IsOpen() && !IsMissing(f->Error()) && error_ == 0) error_ = f->Error();
    }
  }
  if (error_ != 0) state_ = WordNetState::kUnreadable;
}

WordMeanings WordNet::Lookup(std::string_view word, int max_definitions) {
  return LookupAll({word}, max_definitions).front();
}

std::vector<WordMeanings> WordNet::LookupAll(const std::vector<std::string_view>& words,
                                             int max_definitions) {
  max_definitions = std::max(max_definitions, 1);
  std::vector<WordMeanings> results(words.size());
  std::vector<std::size_t> asked;  // the words that are looked up
  for (std::size_t w = 0; w < words.size(); ++w) {
    WordMeanings& result = results[w];
    for (const char c : words[w]) {
      result.word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const bool letters = std::all_of(result.word.begin(), result.word.end(),
                                     [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || result.word.empty() || result.word.size() > kMaxWordLength) {
      result.word = PrintableText(result.word);
      continue;
    }
    if (state_ == WordNetState::kReady) asked.push_back(w);
  }
  const std::vector<std::vector<Entry>> entries = FindEntries(results, asked, max_definitions);
  PrefetchSynsets(entries);
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (const Entry& e : entries[w]) {
      PartMeanings meanings = ReadMeanings(e);
      if (!meanings.definitions.empty()) results[w].parts.push_back(std::move(meanings));
    }
    // The parts came in the order of kPartsOfSpeech, which ties keep.
    std::stable_sort(results[w].parts.begin(), results[w].parts.end(),
                     [](const PartMeanings& a, const PartMeanings& b) {
                       return a.tagged_senses > b.tagged_senses;
                     });
  }
  return results;
}

std::vector<std::vector<WordNet::Entry>> WordNet::FindEntries(
    const std::vector<WordMeanings>& results, const std::vector<std::size_t>& asked,
    int max_definitions) {
  // One word in one part of speech.
  struct Wanted {
    std::size_t word = 0;
    PartOfSpeech pos = PartOfSpeech::kNoun;
    std::optional<std::size_t> exception;  // its search of the exception list
    std::vector<std::string> candidates;
    std::vector<std::size_t> searches;  // of the index, one per candidate
  };
  // The exception lists of every word first, all side by side: the candidates
  // depend on them.
  std::vector<Wanted> wanted;
  SearchBatch exceptions;
  for (const std::size_t w : asked) {
    for (const PartOfSpeech pos : kPartsOfSpeech) {
      Part& part = parts_[static_cast<std::size_t>(pos)];
      if (!part.index.IsOpen() || !part.data.IsOpen()) continue;
      Wanted& x = wanted.emplace_back();
      x.word = w;
      x.pos = pos;
      if (part.exceptions.IsOpen()) x.exception = exceptions.Add(part.exceptions, results[w].word);
    }
  }
  exceptions.Run(kMaxLineLength);
  // Then every candidate of every word in the index, side by side; the first
  // candidate of a word with an entry is taken.
  SearchBatch index;
  for (Wanted& x : wanted) {
    x.candidates = Candidates(x.pos, results[x.word].word,
                              x.exception ? exceptions.Found(*x.exception) : std::nullopt);
    for (const std::string& lemma : x.candidates) {
      x.searches.push_back(index.Add(parts_[static_cast<std::size_t>(x.pos)].index, lemma));
    }
  }
  index.Run(kMaxLineLength);
  std::vector<std::vector<Entry>> entries(results.size());
  for (const Wanted& x : wanted) {
    for (std::size_t i = 0; i < x.candidates.size(); ++i) {
      const std::optional<DictLine>& line = index.Found(x.searches[i]);
      Entry entry;
      if (line && ReadIndexLine(x.pos, x.candidates[i], line->text, max_definitions, entry)) {
        entries[x.word].push_back(std::move(entry));
        break;
      }
    }
  }
  return entries;
}

bool WordNet::ReadIndexLine(PartOfSpeech pos, const std::string& lemma, std::string_view line,
                            int max_definitions, Entry& out) {
  // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
  const auto fields = BlankFields(line);
  if (fields.size() < 4) return false;
  const auto synsets = Number(fields[2]);
  const auto pointers = Number(fields[3]);
  if (!synsets || !pointers || *pointers > fields.size()) return false;
  const std::size_t counts = 4 + static_cast<std::size_t>(*pointers);  // sense_cnt tagsense_cnt
  out.offsets.clear();
  for (std::size_t i = counts + 2; i < fields.size(); ++i) {
    if (static_cast<int>(out.offsets.size()) >= max_definitions || !Number(fields[i])) break;
    out.offsets.emplace_back(fields[i]);
  }
  if (out.offsets.empty()) return false;
  out.pos = pos;
  out.lemma = lemma;
  out.senses = static_cast<int>(std::min<std::uint64_t>(*synsets, 1u << 20));
  const auto tagged = Number(fields[counts + 1]);
  out.tagged_senses = static_cast<int>(std::min<std::uint64_t>(tagged.value_or(0), 1u << 20));
  return true;
}

void WordNet::PrefetchSynsets(const std::vector<std::vector<Entry>>& entries) {
  // Every synset line wanted, asked for at once: the disk reads them side by side
  // instead of one after the other.
  std::array<std::vector<std::uint64_t>, 4> offsets;
  for (const auto& word_entries : entries) {
    for (const Entry& e : word_entries) {
      for (const std::string& offset : e.offsets) {
        if (const auto at = Number(offset)) offsets[static_cast<std::size_t>(e.pos)].push_back(*at);
      }
    }
  }
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    parts_[p].data.PrefetchEach(offsets[p], kPrefetchBytes);
  }
}

PartMeanings WordNet::ReadMeanings(const Entry& entry) {
  PartMeanings out;
  out.part = entry.pos;
  out.senses = entry.senses;
  out.tagged_senses = entry.tagged_senses;
  out.base = entry.lemma;
  std::replace(out.base.begin(), out.base.end(), '_', ' ');
  DictFile& data = parts_[static_cast<std::size_t>(entry.pos)].data;
  for (const std::string& offset : entry.offsets) {
    // A data line begins with its own offset; any other line is not the synset.
    const DictLine synset = data.LineAt(Number(offset).value_or(0), kMaxLineLength);
    if (synset.text.substr(0, synset.text.find(' ')) != offset) continue;
    const std::size_t bar = synset.text.find('|');
    if (bar == std::string::npos) continue;
    std::string definition = GlossDefinition(std::string_view(synset.text).substr(bar + 1));
    if (!definition.empty()) out.definitions.push_back(std::move(definition));
  }
  return out;
}

}  // namespace tavrix
