// Laying out the words of a puzzle with their meanings.
#include "words/words_document.h"

#include <algorithm>

#include "data/line_reader.h"

namespace tavrix {

namespace {

constexpr std::string_view kFoundMark = "found   ";
constexpr std::string_view kMissedMark = "missed  ";
const std::string kIndent(8, ' ');       // meanings stand under the word
const std::string kTextIndent(14, ' ');  // a definition after its part-of-speech label
constexpr int kLabelWidth = 6;
// The longest word shown; puzzle words are far shorter.
constexpr std::size_t kMaxShownWord = 60;

// The meanings of one word a document can show: kDefinitionsPerPart in each part
// of speech.
constexpr int kMeaningSlots = static_cast<int>(kPartsOfSpeech.size()) * kDefinitionsPerPart;

// The place of a word's sense-th meaning in its part of speech of rank rank (0 the
// most used) in the order meanings are kept: the first meaning of every part, the
// most used part first; then the other meanings of the most used part; then the
// second meanings of the others, then their third. A document that must drop
// meanings to fit keeps those placed before a limit, so drops the least used first.
int KeepOrder(int rank, int sense) {
  constexpr int parts = static_cast<int>(kPartsOfSpeech.size());
  if (sense == 0) return rank;
  if (rank == 0) return parts + sense - 1;
  return parts + (kDefinitionsPerPart - 1) + (sense - 1) * (parts - 1) + (rank - 1);
}

struct Entry {
  const PuzzleWord* word;
  std::string shown;  // printable, cut
  WordMeanings meanings;
};

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// "rang: see ring", or "leaves: see leaf (noun), leave (verb)" when the parts of
// speech have different base forms; "" when every part is the word itself.
std::string SeeLine(const WordMeanings& m) {
  std::vector<const PartMeanings*> other;
  for (const PartMeanings& p : m.parts) {
    if (p.base != m.word) other.push_back(&p);
  }
  if (other.empty()) return "";
  const bool one_base = other.size() == m.parts.size() &&
                        std::all_of(other.begin(), other.end(),
                                    [&](const auto* p) { return p->base == other[0]->base; });
  if (one_base) return m.word + ": see " + other[0]->base;
  std::string line = m.word + ": see ";
  for (std::size_t i = 0; i < other.size(); ++i) {
    if (i > 0) line += ", ";
    std::string label(PartLabel(other[i]->part));
    if (other[i]->part == PartOfSpeech::kAdjective) label = "adjective";
    if (other[i]->part == PartOfSpeech::kAdverb) label = "adverb";
    line += other[i]->base + " (" + label + ")";
  }
  return line;
}

void AddIndented(std::vector<std::string>& lines, const std::string& first, const std::string& rest,
                 std::string_view text, int max_lines) {
  const int width = kWordsDocumentWidth - static_cast<int>(first.size());
  const auto wrapped = WrapText(text, width, max_lines);
  for (std::size_t i = 0; i < wrapped.size(); ++i)
    lines.push_back((i == 0 ? first : rest) + wrapped[i]);
}

// The word's line and, when meanings are known, those placed before keep in the
// order of KeepOrder (none when keep is 0).
void AddEntry(std::vector<std::string>& lines, const Entry& e, bool meanings_known, int keep) {
  lines.push_back(std::string(e.word->found ? kFoundMark : kMissedMark) + e.shown);
  if (!meanings_known || keep <= 0) return;
  if (!e.meanings.Found()) {
    lines.push_back(kIndent + "no entry in WordNet");
    return;
  }
  const std::string see = SeeLine(e.meanings);
  if (!see.empty()) AddIndented(lines, kIndent, kIndent, see, kLinesPerDefinition);
  const auto& parts = e.meanings.parts;
  for (std::size_t rank = 0; rank < parts.size(); ++rank) {
    std::string label(PartLabel(parts[rank].part));
    label.resize(kLabelWidth, ' ');
    const int shown =
        std::min(kDefinitionsPerPart, static_cast<int>(parts[rank].definitions.size()));
    for (int d = 0; d < shown; ++d) {
      if (KeepOrder(static_cast<int>(rank), d) >= keep) continue;
      AddIndented(lines, kIndent + label, kTextIndent,
                  parts[rank].definitions[static_cast<std::size_t>(d)], kLinesPerDefinition);
    }
  }
}

std::string CountText(int found, int total) {
  return std::to_string(found) + " of " + std::to_string(total);
}

// The heading: the keyword, the counts found and how many were missed.
void AddHeading(std::vector<std::string>& lines, const std::vector<Entry>& entries) {
  const Entry* keyword = nullptr;
  int board = 0, board_found = 0, bag = 0, bag_found = 0;
  for (const Entry& e : entries) {
    // Of two keyword lines the game plays the puzzle's last, wherever the sorting put it.
    if (e.word->kind == PuzzleWordKind::kKeyword && (keyword == nullptr || e.word > keyword->word))
      keyword = &e;
    if (e.word->kind == PuzzleWordKind::kBag) {
      ++bag;
      bag_found += e.word->found ? 1 : 0;
    } else {
      ++board;
      board_found += e.word->found ? 1 : 0;
    }
  }
  AddIndented(lines, "", "",
              keyword != nullptr ? "Words of the puzzle with the keyword " + keyword->shown
                                 : std::string("Words of the puzzle"),
              2);
  lines.push_back("Board words found: " + CountText(board_found, board) +
                  ". Bag words found: " + CountText(bag_found, bag) + ".");
  const int missed = board - board_found + bag - bag_found;
  if (missed == 0) {
    lines.emplace_back("Every word was found.");
  } else if (missed == 1) {
    lines.emplace_back("1 word missed, listed first in its group.");
  } else {
    lines.push_back(std::to_string(missed) + " words missed, listed first in each group.");
  }
}

std::vector<std::string> Layout(const std::vector<Entry>& entries, const WordNet& wordnet,
                                int keep) {
  std::vector<std::string> lines;
  AddHeading(lines, entries);
  const bool known = wordnet.State() == WordNetState::kReady;
  if (wordnet.State() == WordNetState::kNotInstalled) {
    lines.emplace_back(kInstallWordNetNotice);
  } else if (wordnet.State() == WordNetState::kUnreadable) {
    AddIndented(lines, "", "",
                "WordNet's files cannot be read (" + PrintableText(ReadErrorText(wordnet.Error())) +
                    "), so the words are shown without their meanings.",
                2);
  } else if (keep <= 0) {
    lines.emplace_back("Too many words to show what they mean here.");
  }
  const struct {
    PuzzleWordKind kind;
    const char* title;
  } groups[] = {{PuzzleWordKind::kKeyword, "KEYWORD"},
                {PuzzleWordKind::kBoard, "BOARD WORDS"},
                {PuzzleWordKind::kBag, "BAG WORDS"}};
  for (const auto& g : groups) {
    const auto count = [&](bool found) {
      return std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.word->kind == g.kind && e.word->found == found;
      });
    };
    const long missed = count(false), found = count(true);
    if (missed + found == 0) continue;
    lines.emplace_back();
    lines.emplace_back(g.title);
    // The missed words first, each part under a heading of its own.
    for (const bool part_found : {false, true}) {
      const long n = part_found ? found : missed;
      if (n == 0) continue;
      lines.push_back(std::string(part_found ? "  Found (" : "  Missed (") + std::to_string(n) +
                      ")");
      for (const Entry& e : entries) {
        if (e.word->kind == g.kind && e.word->found == part_found) AddEntry(lines, e, known, keep);
      }
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, int max_lines) {
  std::vector<std::string> lines;
  if (width <= 0 || max_lines <= 0) return lines;
  const auto w = static_cast<std::size_t>(width);
  std::string_view rest = text;
  while (!rest.empty() && static_cast<int>(lines.size()) < max_lines) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) break;
    std::size_t cut = rest.size();
    if (rest.size() > w) {
      const std::size_t blank = rest.substr(0, w + 1).rfind(' ');
      cut = blank != std::string_view::npos && blank > 0 ? blank : w;
    }
    std::string line(rest.substr(0, cut));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (!rest.empty() && static_cast<int>(lines.size()) + 1 == max_lines) {
      // The last line allowed: make room for the dots.
      if (line.size() + 3 > w) {
        line.resize(w >= 3 ? w - 3 : 0);
        while (!line.empty() && line.back() == ' ') line.pop_back();
      }
      line += std::string("...").substr(0, std::min<std::size_t>(3, w - line.size()));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> WordsDocument(const std::vector<PuzzleWord>& words, WordNet& wordnet) {
  std::vector<std::string_view> asked;
  asked.reserve(words.size());
  for (const PuzzleWord& w : words) asked.emplace_back(w.word);
  std::vector<WordMeanings> meanings;
  if (wordnet.State() == WordNetState::kReady) meanings = wordnet.LookupAll(asked);
  std::vector<Entry> entries;
  entries.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    entries.push_back({&words[i], Upper(PrintableText(words[i].word)).substr(0, kMaxShownWord),
                       i < meanings.size() ? std::move(meanings[i]) : WordMeanings{}});
  }
  // Shortest first, then alphabetically; equal words keep the puzzle's order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.shown.size() != b.shown.size()) return a.shown.size() < b.shown.size();
    return a.shown < b.shown;
  });
  const auto fits = [](const std::vector<std::string>& l) {
    return l.size() <= static_cast<std::size_t>(kWordsDocumentMaxLines);
  };
  std::vector<std::string> lines = Layout(entries, wordnet, kMeaningSlots);
  if (fits(lines)) return lines;
  // The most meanings that fit, found by halving: the fewer kept, the fewer lines.
  // Every meaning (hi) does not fit; the limit lo fits, when it is not below 0.
  int lo = -1, hi = kMeaningSlots;
  std::vector<std::string> best;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    lines = Layout(entries, wordnet, mid);
    if (fits(lines)) {
      lo = mid;
      best = std::move(lines);
    } else {
      hi = mid;
    }
  }
  if (lo >= 0) return best;
  lines = Layout(entries, wordnet, 0);
  lines.resize(kWordsDocumentMaxLines - 1);
  lines.emplace_back("(more words than the viewer can show)");
  return lines;
}

std::string DocumentText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace tavrix
