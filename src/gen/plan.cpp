// Reading the builder's input file and making the default plans.
#include "gen/plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "data/word_rules.h"
#include "gen/names.h"

namespace tavrix::gen {

namespace {

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

bool ToInt(const std::string& s, long long& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

std::string Trim(const std::string& s) {
  const char* blanks = " \t\r\n\v\f";
  const auto b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool IsWord(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A theme as the game reads it: fourteen characters of colour numbers and a name.
std::string ThemeProblem(const std::string& t) {
  if (t.size() < 14) return "a theme has 14 characters of colours and then the background name";
  for (std::size_t i = 0; i < 14; ++i) {
    if (t[i] < '0' || t[i] > '9') return "the first 14 characters of a theme are digits";
  }
  return "";
}

}  // namespace

namespace {

using TokenList = std::vector<std::string>;

// The plan file line by line: the lines outside a section, a section's lines and
// its names; each step false with the error set (file:line: message).
class PlanReader {
 public:
  PlanReader(const std::string& file_name, CataloguePlan& plan, std::string& error)
      : file_name_(file_name), plan_(plan), error_(error) {}

  bool Line(const std::string& line) {
    if (in_names_) return NameLine(line);
    const auto tok = Tokens(line);
    if (tok.empty()) return true;
    const std::string& what = tok[0];
    if (what == "end") {
      if (!section_) return Fail("\"end\" without a section");
      if (section_->lengths.empty()) return Fail("the section gives no \"lengths\"");
      section_ = nullptr;
      return true;
    }
    if (what == "free" || what == "collection") return SectionStart(tok, line);
    return section_ ? SectionLine(tok) : TopLine(tok);
  }
  bool End() {
    if (in_names_ || section_) {
      ++line_no_;
      return Fail("the file ends inside a section (\"end\" missing)");
    }
    if (!have_free_) return Fail("the plan has no \"free\" section");
    return true;
  }
  // The next line of the file begins.
  void NextLine() { ++line_no_; }

 private:
  bool Fail(const std::string& msg) {
    error_ = file_name_ + ":" + std::to_string(line_no_) + ": " + msg;
    return false;
  }
  bool NameLine(const std::string& line) {
    if (line == "end") {
      in_names_ = false;
      return true;
    }
    if (auto p = NameProblem(line, kMaxNameLength); !p.empty()) {
      return Fail(p + ": \"" + line + "\"");
    }
    section_->names.push_back(line);
    return true;
  }
  bool SectionStart(const TokenList& tok, const std::string& line) {
    const std::string& what = tok[0];
    if (section_) return Fail("a section begins before the last one ended");
    SectionPlan s;
    s.free_play = what == "free";
    s.line = line_no_;
    if (s.free_play) {
      if (tok.size() != 1) return Fail("\"free\" stands alone on its line");
      if (have_free_) return Fail("there is one free-play section only");
      have_free_ = true;
      plan_.sections.insert(plan_.sections.begin(), s);
      section_ = &plan_.sections.front();
      return true;
    }
    s.name = Trim(line.substr(what.size()));
    if (auto p = NameProblem(s.name, kMaxCollectionNameLength); !p.empty()) {
      return Fail("collection name \"" + s.name + "\": " + p);
    }
    for (const auto& other : plan_.sections) {
      if (!other.free_play && other.name == s.name) {
        return Fail("a second collection named " + s.name);
      }
    }
    plan_.sections.push_back(s);
    section_ = &plan_.sections.back();
    return true;
  }
  bool Lengths(const TokenList& tok) {
    if (tok.size() < 2) return Fail("\"lengths\" needs keyword lengths such as 4x8 5x10");
    for (std::size_t i = 1; i < tok.size(); ++i) {
      long long len = 0, times = 1;
      const auto x = tok[i].find('x');
      if (!ToInt(tok[i].substr(0, x), len) ||
          (x != std::string::npos && !ToInt(tok[i].substr(x + 1), times))) {
        return Fail("not a length: " + tok[i]);
      }
      if (len < kShortestKeyword || len > kLongestKeyword) {
        return Fail("keywords have " + std::to_string(kShortestKeyword) + " to " +
                    std::to_string(kLongestKeyword) + " letters: " + tok[i]);
      }
      if (times < 1 || times > 128) return Fail("a length may repeat 1 to 128 times: " + tok[i]);
      for (long long k = 0; k < times; ++k) section_->lengths.push_back(static_cast<int>(len));
    }
    if (section_->lengths.size() > 128) return Fail("a section holds at most 128 puzzles");
    return true;
  }
  bool SectionLine(const TokenList& tok) {
    const std::string& what = tok[0];
    if (what == "names") {
      if (tok.size() != 1) {
        return Fail("\"names\" stands alone; the names follow one a line up to \"end\"");
      }
      in_names_ = true;
    } else if (what == "lengths") {
      return Lengths(tok);
    } else if (what == "difficulty") {
      long long a = 0, b = 0;
      if (tok.size() != 3 || !ToInt(tok[1], a) || !ToInt(tok[2], b) || a < 1 || b > 99 || a > b) {
        return Fail("\"difficulty\" needs the first and the last puzzle's aim, 1 to 99, rising");
      }
      section_->first_difficulty = static_cast<int>(a);
      section_->last_difficulty = static_cast<int>(b);
    } else if (what == "theme" || what == "themes") {
      if (tok.size() < 2) return Fail("\"" + what + "\" needs a theme");
      for (std::size_t i = 1; i < tok.size(); ++i) {
        if (auto p = ThemeProblem(tok[i]); !p.empty()) return Fail(p + ": " + tok[i]);
        section_->themes.push_back(tok[i]);
      }
    } else if (what == "keyword") {
      if (tok.size() != 2 || !IsWord(Upper(tok[1]))) return Fail("\"keyword\" needs one word");
      section_->keywords.push_back(Upper(tok[1]));
      section_->keyword_lines.push_back(line_no_);
    } else {
      return Fail("unknown line in a section: " + what);
    }
    return true;
  }
  // A number setting of the plan: tok is "what N".
  bool Number(const TokenList& tok, long long& v) { return tok.size() == 2 && ToInt(tok[1], v); }
  bool TopLine(const TokenList& tok) {
    const std::string& what = tok[0];
    long long v = 0;
    if (what == "seed") {
      if (!Number(tok, v) || v < 0) return Fail("\"seed\" needs a whole number");
      plan_.seed = static_cast<std::uint64_t>(v);
    } else if (what == "keyword-level") {
      if (!Number(tok, v) || (v != 10 && v != 20 && v != 35)) {
        return Fail("\"keyword-level\" is 10, 20 or 35");
      }
      plan_.keyword_level = static_cast<int>(v);
    } else if (what == "attempts" || what == "candidates") {
      if (!Number(tok, v) || v < 1 || v > 1000) {
        return Fail("\"" + what + "\" needs a number from 1 to 1000");
      }
      (what == "attempts" ? plan_.attempts : plan_.candidates) = static_cast<int>(v);
    } else if (what == "limits") {
      return Limits(tok);
    } else if (what == "avoid" || what == "deny" || what == "noboard") {
      auto& list = what == "avoid" ? plan_.avoid : what == "deny" ? plan_.deny : plan_.noboard;
      for (std::size_t i = 1; i < tok.size(); ++i) {
        if (!IsWord(Upper(tok[i]))) return Fail("not a word: " + tok[i]);
        list.push_back(Upper(tok[i]));
      }
    } else if (what == "graphics") {
      if (tok.size() != 2) return Fail("\"graphics\" needs the art file's path");
      plan_.graphics = tok[1];
    } else {
      return Fail("unknown line: " + what);
    }
    return true;
  }
  bool Limits(const TokenList& tok) {
    long long from = 0, time = 0, tries = 0;
    if (tok.size() != 7 || tok[1] != "from" || tok[3] != "time" || tok[5] != "tries" ||
        !ToInt(tok[2], from) || !ToInt(tok[4], time) || !ToInt(tok[6], tries) || time < 0 ||
        time > 100 || tries < 0 || tries > 100) {
      return Fail("\"limits\" reads: limits from D time P tries P (P in percent)");
    }
    plan_.limits =
        LimitRule{static_cast<int>(from), static_cast<int>(time), static_cast<int>(tries)};
    return true;
  }

  const std::string& file_name_;
  CataloguePlan& plan_;
  std::string& error_;
  SectionPlan* section_ = nullptr;
  bool in_names_ = false;
  bool have_free_ = false;
  int line_no_ = 0;
};

}  // namespace

bool ParsePlan(std::istream& in, const std::string& file_name, CataloguePlan& plan,
               std::string& error) {
  PlanReader reader(file_name, plan, error);
  std::string raw;
  while (std::getline(in, raw)) {
    reader.NextLine();
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    const std::string line = Trim(raw);
    if (line.empty()) continue;
    if (!reader.Line(line)) return false;
  }
  return reader.End();
}

void AddPlanWords(const CataloguePlan& plan, WordSet& deny, WordSet& noboard) {
  for (const auto& w : plan.deny) deny.AddText(w);
  for (const auto& w : plan.noboard) noboard.AddText(w);
  for (const auto& w : plan.avoid) noboard.AddText(w);
}

const std::vector<std::string>& DefaultThemes() {
  static const std::vector<std::string> themes = {
      // border fg/bg, board fg/bg, mode 2 (picture), decoration fg/bg, background
      "15000700020800BRICKS",  // white frame, grey board, dark grey bricks
      "11001500020300WAVES",   // light cyan frame, white board, cyan waves
      "10000700020200LEAVES",  // light green frame, grey board, green leaves
      "14000700020600WEAVE",   // yellow frame, grey board, brown weave
      "09001500020100STARS",   // light blue frame, white board, blue stars
      "13000700020500WAVES",   // light magenta frame, grey board, magenta waves
      "12000700020400BRICKS",  // light red frame, grey board, red bricks
      "15000007020800WEAVE",   // white frame, black on grey board, dark grey weave
  };
  return themes;
}

const std::vector<std::string>& DefaultCollectionNames() {
  static const std::vector<std::string> names = {
      "Night Sky", "Seven Seas", "Old Town",   "Woodland",   "Loom Room",   "High Hills",
      "Long Road", "Deep Caves", "Blue Lakes", "Far Fields", "Star Bright", "Last Light",
  };
  return names;
}

std::vector<int> RisingLengths(int n, int first, int last) {
  // Longer keywords get a larger share: weights 4, 5, 6, 7 for lengths 4 to 7.
  std::vector<int> out;
  if (n <= 0) return out;
  if (n <= last - first) {
    // Fewer puzzles than lengths: the first, the last and evenly between.
    for (int i = 0; i < n; ++i) {
      out.push_back(n == 1 ? first : first + (i * (last - first) + (n - 1) / 2) / (n - 1));
    }
    return out;
  }
  int weight_sum = 0;
  for (int len = first; len <= last; ++len) weight_sum += len;
  int given = 0;
  double acc = 0;
  for (int len = first; len <= last; ++len) {
    acc += static_cast<double>(n) * len / weight_sum;
    const int upto = len == last ? n : static_cast<int>(std::lround(acc));
    for (; given < upto; ++given) out.push_back(len);
  }
  return out;
}

CataloguePlan DefaultPlan(int free_count, int collections, int collection_size, std::uint64_t seed,
                          const std::vector<std::string>& pool) {
  CataloguePlan plan;
  plan.seed = seed;
  SectionPlan free;
  free.lengths = RisingLengths(free_count, 4, 7);
  free.first_difficulty = 3;
  free.last_difficulty = 85;
  free.themes = DefaultThemes();
  free.names = pool;
  plan.sections.push_back(free);
  const auto& themes = DefaultThemes();
  for (int c = 0; c < collections; ++c) {
    SectionPlan s;
    s.free_play = false;
    const auto& names = DefaultCollectionNames();
    s.name = static_cast<std::size_t>(c) < names.size() ? names[static_cast<std::size_t>(c)]
                                                        : "Collection " + std::to_string(c + 1);
    s.lengths = RisingLengths(collection_size, 5, 7);
    s.first_difficulty = 20;
    s.last_difficulty = 85;
    s.themes = {themes[static_cast<std::size_t>(c + 1) % themes.size()]};
    s.names = pool;
    plan.sections.push_back(s);
  }
  return plan;
}

}  // namespace tavrix::gen
