// Judging board words by WordNet's index, data and exception files.
#include "gen/board_words.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "data/wordnet_text.h"
#include "gen/text_file.h"

namespace tavrix::gen {

namespace {

// WordNet's largest file (data.noun) holds about 15 MiB.
constexpr std::uint64_t kMaxWordNetFileBytes = 64 * kMiB;
// Base forms longer than this never lead a word of the board (7 letters at most)
// to WordNet: BACILLI to BACILLUS is the longest step.
constexpr std::size_t kLongestLemma = 9;

constexpr std::array<const char*, 4> kPartNames = {"noun", "verb", "adj", "adv"};
enum : std::size_t { kNoun = 0, kVerb = 1, kAdjective = 2, kAdverb = 3 };

// The base forms the rules give for word in a part of speech: WordNet's own,
// then those of the doubled consonant (SWAPPED, BIGGER), of y to i (READIED) and
// of c to ck (PANICKED) for verbs and adjectives.
std::vector<std::string> RuleBases(std::size_t part, const std::string& word) {
  std::vector<std::string> out;
  for (const DetachmentRule& rule : DetachmentRules(part)) {
    if (word.size() <= rule.suffix.size() || !word.ends_with(rule.suffix)) continue;
    out.push_back(word.substr(0, word.size() - rule.suffix.size()) + std::string(rule.ending));
  }
  if (part != kVerb && part != kAdjective) return out;
  const std::vector<std::string_view> tails = part == kVerb
                                                  ? std::vector<std::string_view>{"ed", "ing"}
                                                  : std::vector<std::string_view>{"er", "est"};
  for (std::string_view tail : tails) {
    if (word.size() < tail.size() + 3 || !word.ends_with(tail)) continue;
    const std::string stem = word.substr(0, word.size() - tail.size());
    const char last = stem.back();
    if (last == stem[stem.size() - 2] &&
        std::string_view("aeiouy").find(last) == std::string_view::npos) {
      out.push_back(stem.substr(0, stem.size() - 1));
    }
    if (stem.ends_with("ck")) out.push_back(stem.substr(0, stem.size() - 1));
    if (last == 'i' && tail != "ing") out.push_back(stem.substr(0, stem.size() - 1) + "y");
  }
  return out;
}

bool PlainLemma(std::string_view w) {
  return !w.empty() && w.size() <= kLongestLemma &&
         std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool Number(std::string_view field, std::uint64_t& n, int base = 10) {
  if (field.empty() || field.size() > 18) return false;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n, base);
  return ec == std::errc() && end == field.data() + field.size();
}

// Every line of text in turn, with its number, until f returns false.
template <class F>
bool EachLine(const std::string& text, F f) {
  std::size_t at = 0;
  int number = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    ++number;
    if (!f(std::string_view(text).substr(at, end - at), number)) return false;
    at = end + 1;
  }
  return true;
}

// The regular forms of base in a part of speech, as English spells them: the
// endings WordNet's rules take off, and the doubled consonant and y to i that its
// rules cannot undo (STOPPED, CARRIED).
std::vector<std::string> RegularForms(std::size_t part, const std::string& base) {
  std::vector<std::string> out;
  if (base.empty()) return out;
  const std::string stem = base.substr(0, base.size() - 1);
  const char last = base.back();
  const bool y = last == 'y';
  const bool e = last == 'e';
  auto add = [&](const std::string& f) { out.push_back(f); };
  if (part == kNoun || part == kVerb) {
    add(base + "s");
    add(base + "es");
    if (y) add(stem + "ies");
  }
  if (part == kVerb) {
    for (const char* tail : {"ed", "ing"}) {
      add(base + tail);
      add(base + last + tail);
      if (last == 'c') add(base + "k" + tail);
    }
    if (e) add(base + "d");
    if (e) add(stem + "ing");
    if (y) add(stem + "ied");
  }
  if (part == kAdjective) {
    for (const char* tail : {"er", "est"}) {
      add(base + tail);
      add(base + last + tail);
      if (y) add(stem + "i" + tail);
    }
    if (e) add(base + "r");
    if (e) add(base + "st");
  }
  return out;
}

bool IsRegular(std::size_t part, const std::string& base, const std::string& form) {
  const auto forms = RegularForms(part, base);
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// The kind of inflection a form of base is: a plural; a verb's third person, -ing
// form, past, past participle in -n (SHOWN beside SHOWED) or -t spelling of the
// past (DREAMT beside DREAMED); a comparative or a superlative.
std::string KindOf(std::size_t part, const std::string& base, const std::string& form) {
  auto ends = [&](std::string_view tail) { return form.ends_with(tail); };
  switch (part) {
    case kNoun:
      return "plural";
    case kVerb:
      if (ends("ing")) return "ing";
      if (ends("s")) return "s";
      if (ends("n")) return "participle";
      if (ends("t") && (form == base + "t" || form == base.substr(0, base.size() - 1) + "t"))
        return "t-spelling";
      return "past";
    case kAdjective:
      return ends("est") ? "superlative" : ends("er") ? "comparative" : "other";
    default:
      return "adverb";
  }
}

// The whole of a WordNet file, with the checks of the builder's other inputs.
bool ReadWhole(const std::filesystem::path& path, std::string& text, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot read " + path.string() + ": " +
            std::generic_category().message(ec ? ec.value() : ENOENT);
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    error = path.string() + " is a folder, not a file";
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = path.string() + " is not a regular file (devices and FIFOs are never read)";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path.string() + ": " + ec.message();
    return false;
  }
  if (size > kMaxWordNetFileBytes) {
    error = path.string() + " is larger than " + SizeText(kMaxWordNetFileBytes);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  text.assign(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = "cannot read " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool BoardWordJudge::Load(const std::filesystem::path& dir, std::string& error) {
  std::map<std::string, std::string> files;
  for (const char* part : kPartNames) {
    for (const std::string& name :
         {std::string("index.") + part, std::string("data.") + part, std::string(part) + ".exc"}) {
      if (!ReadWhole(dir / name, files[name], error)) return false;
    }
  }
  return LoadTexts(files, dir.string(), error);
}

bool BoardWordJudge::LoadTexts(const std::map<std::string, std::string>& files,
                               std::string_view dir_name, std::string& error) {
  parts_ = {};
  for (std::size_t p = 0; p < kPartNames.size(); ++p) {
    const std::array<std::string, 3> names = {std::string("index.") + kPartNames[p],
                                              std::string("data.") + kPartNames[p],
                                              std::string(kPartNames[p]) + ".exc"};
    std::array<const std::string*, 3> texts{};
    for (std::size_t k = 0; k < names.size(); ++k) {
      const auto it = files.find(names[k]);
      if (it == files.end()) {
        error = "cannot read " + (std::filesystem::path(dir_name) / names[k]).string() +
                ": No such file or directory";
        return false;
      }
      texts[k] = &it->second;
    }
    std::array<std::string, 3> shown;
    for (std::size_t k = 0; k < names.size(); ++k) {
      shown[k] = (std::filesystem::path(dir_name) / names[k]).string();
    }
    if (!Read(p, *texts[0], *texts[1], *texts[2], shown, error)) return false;
  }
  return true;
}

namespace {

// Whether the synset at offset `at` of data writes lemma in small letters (common
// is set then); false with error set when no synset begins there.
bool CommonAt(const std::string& data, std::string_view at, std::string_view lemma, int line,
              const std::array<std::string, 3>& names, bool& common, std::string& error) {
  std::uint64_t offset = 0;
  Number(at, offset);
  if (offset >= data.size() || (offset > 0 && data[offset - 1] != '\n') ||
      data.compare(offset, at.size(), at) != 0) {
    error = names[1] + ": no synset at offset " + std::string(at) + " (named by " + names[0] + ":" +
            std::to_string(line) + ")";
    return false;
  }
  const std::size_t end = std::min(data.find('\n', offset), data.size());
  const auto fields = BlankFields(std::string_view(data).substr(offset, end - offset));
  std::uint64_t count = 0;
  if (fields.size() < 4 || !Number(fields[3], count, 16) || fields.size() < 4 + 2 * count) {
    error = names[1] + ": the synset at offset " + std::string(at) + " is damaged";
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view word = fields[4 + 2 * i];
    word = word.substr(0, word.find('('));  // an adjective's position marker
    if (word == lemma) common = true;
  }
  return true;
}

}  // namespace

bool BoardWordJudge::Read(std::size_t part, const std::string& index, const std::string& data,
                          const std::string& exceptions, const std::array<std::string, 3>& names,
                          std::string& error) {
  Part& out = parts_[part];
  std::size_t entries = 0;
  auto fail = [&](const std::string& reason) {
    error = reason;
    return false;
  };
  const bool index_read = EachLine(index, [&](std::string_view line, int number) {
    if (line.empty() || line.front() == ' ') return true;  // the licence at the top
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
    const auto f = BlankFields(line);
    std::uint64_t synsets = 0, pointers = 0;
    if (f.size() < 4 || !Number(f[2], synsets) || !Number(f[3], pointers) ||
        f.size() != 6 + pointers + synsets || synsets == 0) {
      return fail(names[0] + ":" + std::to_string(number) + ": not a WordNet index entry");
    }
    ++entries;
    if (!PlainLemma(f[0])) return true;
    bool common = false;
    for (std::size_t i = 6 + pointers; i < f.size(); ++i) {
      std::uint64_t offset = 0;
      if (!Number(f[i], offset)) {
        return fail(names[0] + ":" + std::to_string(number) + ": not a WordNet index entry");
      }
      if (!CommonAt(data, f[i], f[0], number, names, common, error)) return false;
    }
    out.lemmas[std::string(f[0])] = common;
    return true;
  });
  if (!index_read) return false;
  if (entries == 0) return fail(names[0] + " holds no entries");
  return EachLine(exceptions, [&](std::string_view line, int number) {
    const auto f = BlankFields(line);
    if (f.empty()) return true;
    if (f.size() < 2) {
      return fail(names[2] + ":" + std::to_string(number) + ": not a WordNet exception line");
    }
    if (!PlainLemma(f[0])) return true;
    for (std::size_t i = 1; i < f.size(); ++i) {
      out.bases[std::string(f[0])].emplace_back(f[i]);
      out.forms[std::string(f[i])].emplace_back(f[0]);
    }
    return true;
  });
}

bool BoardWordJudge::CommonLemma(std::size_t part, const std::string& lemma) const {
  const auto it = parts_[part].lemmas.find(lemma);
  return it != parts_[part].lemmas.end() && it->second;
}

bool BoardWordJudge::HasIrregularLike(std::size_t part, const std::string& base,
                                      const std::string& form, const Lexicon* levels) const {
  // Nouns keep their regular plurals beside the learned ones (FORUMS and FORA).
  if (part == kNoun) return false;
  const auto it = parts_[part].forms.find(base);
  if (it == parts_[part].forms.end()) return false;
  const std::string kind = KindOf(part, base, form);
  auto upper = [](std::string w) {
    for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
    return w;
  };
  const int level = levels ? levels->Level(upper(form)) : 0;
  return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& other) {
    if (other == form || KindOf(part, base, other) != kind || IsRegular(part, base, other)) {
      return false;
    }
    if (!levels) return true;
    const int other_level = PlainLemma(other) ? levels->Level(upper(other)) : 0;
    return other_level > 0 && (level == 0 || other_level <= level);
  });
}

bool BoardWordJudge::KnownIn(std::size_t part, const std::string& word,
                             const Lexicon* levels) const {
  if (CommonLemma(part, word)) return true;
  const Part& p = parts_[part];
  if (const auto it = p.bases.find(word); it != p.bases.end()) {
    for (const std::string& base : it->second) {
      if (!CommonLemma(part, base)) continue;
      // FLIED beside FLEW: a regular spelling the list gives, of a word whose own
      // form of that kind is irregular, is no form a player uses.
      if (IsRegular(part, base, word) && HasIrregularLike(part, base, word, levels)) continue;
      return true;
    }
  }
  for (const std::string& base : RuleBases(part, word)) {
    if (CommonLemma(part, base) && !HasIrregularLike(part, base, word, levels)) return true;
  }
  return false;
}

bool BoardWordJudge::Knows(std::string_view word, const Lexicon* levels) const {
  std::string w;
  for (char c : word) w += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  if (!PlainLemma(w)) return false;
  for (std::size_t part = 0; part < parts_.size(); ++part) {
    if (KnownIn(part, w, levels)) return true;
  }
  return false;
}

}  // namespace tavrix::gen
