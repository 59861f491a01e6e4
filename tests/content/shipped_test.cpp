// The shipped data files: they check clean, hold what the game promises its
// players, and the catalogue is rebuilt from its input byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "builder_words.h"
#include "builtin_lists.h"
#include "data/catalogue.h"
#include "data/fields.h"
#include "data/line_reader.h"
#include "gen/catalogue_builder.h"
#include "gen/plan.h"
#include "gen/word_file.h"
#include "tavrix_check/check.h"

namespace tavrix::testing {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets";
const std::filesystem::path kScowl = "/usr/share/dict/scowl";

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Shipped, FilesCheckWithoutErrorsOrWarnings) {
  check::CheckInput in;
  in.catalogue = kAssets / "TXPUZ.DAT";
  in.graphics = kAssets / "GRAPHICS.DAT";
  const auto f = check::CheckFiles(in);
  ASSERT_FALSE(f.unreadable);
  std::string listing;
  for (const auto& d : f.items) listing += check::Format(d) + "\n";
  EXPECT_EQ(listing, "");
}

struct Header {
  std::string name;
  int difficulty = 0;
  int keyword_length = 0;
};

TEST(Shipped, CatalogueRisesInDifficultyAndHasItsCollections) {
  Catalogue cat;
  {
    LineReader file(kAssets / "TXPUZ.DAT");
    ASSERT_TRUE(file.IsOpen());
    LoadCatalogue(cat, file);
  }
  const int puzzles = cat.puzzle_headers.Count();
  const int free = cat.free_play_list.Count();
  EXPECT_EQ(puzzles, 128) << "as many puzzles as the format holds";
  EXPECT_EQ(free, 88);
  EXPECT_GE(cat.collection_list.Count(), 4);
  std::vector<Header> headers;
  for (int i = 1; i <= puzzles; ++i) {
    FieldList f;
    SplitField(1, '|', cat.puzzle_headers[i], f);
    Header h{f[1].substr(1), FileNumber(f[2]), 0};
    LineReader file(kAssets / "TXPUZ.DAT");
    std::string theme;
    TextList lines;
    ASSERT_TRUE(ReadPuzzleBlock(file, h.name, lines, theme));
    for (int k = 1; k <= lines.Count(); ++k) {
      if (SplitField(3, '|', lines[k]).front() == 'K') {
        h.keyword_length = static_cast<int>(SplitField(1, '|', lines[k]).size());
      }
    }
    headers.push_back(h);
  }
  // The first puzzle stays as it always was: players' records are kept by name.
  EXPECT_EQ(headers.front().name, "Acorn Hill");
  {
    LineReader file(kAssets / "TXPUZ.DAT");
    std::string theme;
    TextList lines;
    ASSERT_TRUE(ReadPuzzleBlock(file, "Acorn Hill", lines, theme));
    ASSERT_GE(lines.Count(), 1);
    EXPECT_EQ(lines[1], "CARE|6,10|KHU");
  }
  // Free play: from easy puzzles on 4 and 5 letters to hard ones on 7.
  EXPECT_LE(headers.front().keyword_length, 5);
  EXPECT_LT(headers.front().difficulty, 25) << "Easy";
  EXPECT_EQ(headers[static_cast<std::size_t>(free - 1)].keyword_length, 7);
  EXPECT_GT(headers[static_cast<std::size_t>(free - 1)].difficulty, 65) << "Hard";
  for (int i = 1; i < free; ++i) {
    EXPECT_GE(headers[static_cast<std::size_t>(i)].difficulty,
              headers[static_cast<std::size_t>(i - 1)].difficulty)
        << headers[static_cast<std::size_t>(i)].name;
    EXPECT_GE(headers[static_cast<std::size_t>(i)].keyword_length,
              headers[static_cast<std::size_t>(i - 1)].keyword_length);
  }
  // Collections: 8 to 12 puzzles of their own, rising, and no puzzle in two places.
  std::set<std::string> seen;
  for (int i = 0; i < free; ++i) seen.insert(headers[static_cast<std::size_t>(i)].name);
  for (int c = 1; c <= cat.collection_list.Count(); ++c) {
    TextList lines;
    LineReader file(kAssets / "TXPUZ.DAT");
    ReadCollectionPuzzles(file, cat.collection_list[c], lines);
    EXPECT_GE(lines.Count(), 8) << cat.collection_list[c];
    EXPECT_LE(lines.Count(), 12) << cat.collection_list[c];
    int last = -1;
    for (int k = 1; k <= lines.Count(); ++k) {
      const std::string name = SplitField(1, '|', lines[k]);
      EXPECT_TRUE(seen.insert(name).second) << name << " is in two places";
      const auto h = std::find_if(headers.begin(), headers.end(),
                                  [&](const Header& x) { return x.name == name; });
      ASSERT_NE(h, headers.end());
      EXPECT_GE(h->difficulty, last) << name;
      last = h->difficulty;
    }
  }
  EXPECT_EQ(static_cast<int>(seen.size()), puzzles);
}

// Players' records and collection progress know the puzzles by name and place:
// every puzzle takes the next name of its section's pool, none skipped, so a
// rebuild with other words keeps every name where it was. (A keyword that would
// make its puzzle skip a name goes on the input's avoid list.)
TEST(Shipped, EveryPuzzleTakesTheNextNameOfItsPool) {
  std::ifstream in(kAssets / "src" / "catalogue.in", std::ios::binary);
  gen::CataloguePlan plan;
  std::string error;
  ASSERT_TRUE(gen::ParsePlan(in, "catalogue.in", plan, error)) << error;
  Catalogue cat;
  {
    LineReader file(kAssets / "TXPUZ.DAT");
    ASSERT_TRUE(file.IsOpen());
    LoadCatalogue(cat, file);
  }
  ASSERT_EQ(plan.sections.size(), static_cast<std::size_t>(cat.collection_list.Count()) + 1);
  auto expect_first_names = [](const std::vector<std::string>& got,
                               const gen::SectionPlan& section) {
    ASSERT_LE(got.size(), section.names.size()) << section.name;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k], section.names[k]) << section.name << " puzzle " << k + 1;
    }
  };
  std::vector<std::string> free;
  for (int k = 1; k <= cat.free_play_list.Count(); ++k) free.push_back(cat.free_play_list[k]);
  expect_first_names(free, plan.sections[0]);
  for (int c = 1; c <= cat.collection_list.Count(); ++c) {
    TextList lines;
    LineReader file(kAssets / "TXPUZ.DAT");
    ReadCollectionPuzzles(file, cat.collection_list[c], lines);
    std::vector<std::string> names;
    for (int k = 1; k <= lines.Count(); ++k) names.push_back(SplitField(1, '|', lines[k]));
    expect_first_names(names, plan.sections[static_cast<std::size_t>(c)]);
  }
}

// The help documents: code page 437 text with CR LF, lines the viewer shows whole
// after at most its sideways shift, no control characters, within its 1024 lines.
void CheckDocument(const std::string& name, std::size_t max_lines) {
  const std::string text = ReadBytes(kAssets / name);
  ASSERT_FALSE(text.empty()) << name;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto cr = text.find("\r\n", start);
    ASSERT_NE(cr, std::string::npos) << name << ": the last line has no CR LF";
    lines.push_back(text.substr(start, cr - start));
    start = cr + 2;
  }
  EXPECT_LE(lines.size(), max_lines) << name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    EXPECT_LE(l.size(), 79u) << name << ":" << i + 1;
    for (char ch : l) {
      const auto u = static_cast<unsigned char>(ch);
      EXPECT_FALSE(u < 32 || u == 127) << name << ":" << i + 1 << " holds code " << int(u);
    }
    EXPECT_TRUE(l.empty() || l.back() != ' ') << name << ":" << i + 1 << " ends in a blank";
  }
}

TEST(Shipped, HelpDocumentsKeepTheLineRules) {
  CheckDocument("QHELP.TXT", 40);  // one screen or two of the viewer's 20 rows
  CheckDocument("README.TXT", 1024);
}

TEST(Shipped, LineFiftyFourOfTheGuideStartsASection) {
  LineReader file(kAssets / "README.TXT");
  std::vector<std::string> lines;
  do {
    lines.push_back(file.ReadLine());
  } while (!file.AtEnd());
  ASSERT_GE(lines.size(), 73u) << "the key 1 shows lines 54 to 73";
  EXPECT_EQ(lines[53], "2  PLAYING A PUZZLE");
  EXPECT_TRUE(lines[52].empty()) << "a blank line before the heading";
  // The contents list names the lines its sections start on.
  // A contents line: "   3  When a puzzle ends ...... line 111".
  const std::regex entry(R"(^ *([0-9]+  .*?) \.{3,} line +([0-9]+)$)");
  int entries = 0;
  for (const auto& l : lines) {
    std::smatch m;
    if (!std::regex_match(l, m, entry)) continue;
    ++entries;
    const int n = std::stoi(m[2].str());
    ASSERT_GE(n, 1);
    ASSERT_LE(n, static_cast<int>(lines.size()));
    const std::string heading = lines[static_cast<std::size_t>(n - 1)];
    const std::string title = m[1].str();
    std::string upper;
    for (char c : title) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(heading, upper) << "contents line: " << l;
  }
  EXPECT_EQ(entries, 10) << "the contents list has one line a section";
}

TEST(Shipped, ArtFileIsCodePage437WithLineEnds) {
  const std::string art = ReadBytes(kAssets / "GRAPHICS.DAT");
  ASSERT_FALSE(art.empty());
  for (std::size_t i = 0; i < art.size(); ++i) {
    const auto u = static_cast<unsigned char>(art[i]);
    if (u == '\r') {
      ASSERT_LT(i + 1, art.size());
      EXPECT_EQ(art[i + 1], '\n') << "at byte " << i;
    } else if (u == '\n') {
      EXPECT_EQ(art[i - 1], '\r') << "at byte " << i;
    } else {
      EXPECT_NE(u, 0) << "at byte " << i;
      EXPECT_NE(u, 9) << "at byte " << i;
    }
  }
}

// Needs the word lists: the rebuild from the repository's input gives the shipped
// file byte for byte, and what the builder makes obeys the denylist.
class WithScowl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kScowl / "english-words.10") ||
        !std::filesystem::exists(std::filesystem::path(gen::kWordNetDir) / "index.noun")) {
      GTEST_SKIP() << "the SCOWL word lists and WordNet (Debian packages scowl and "
                      "wordnet-base) are not installed";
    }
    std::string error;
    gen::BuilderInputs in;
    in.scowl = kScowl;
    ASSERT_TRUE(gen::LoadBuilderWords(in, words_, error)) << error;
  }
  gen::WordSource Source() const { return gen::WordSource{lexicon_, deny_, noboard_}; }

  // Every puzzle keeps the builder's rules: no keyword's letters used twice, 4 to
  // 12 board words of common words off the noboard list, every accepted word on
  // the board or in the bag and no denied word anywhere.
  static void ExpectRulesKept(const gen::BuiltCatalogue& cat, const gen::WordSource& src) {
    std::set<std::string> keyword_letters;
    for (const auto& s : cat.sections) {
      for (const auto& p : s.puzzles) {
        EXPECT_TRUE(keyword_letters.insert(gen::Signature(p.keyword)).second)
            << p.keyword << " used twice";
        EXPECT_GE(p.board.size(), 4u);
        EXPECT_LE(p.board.size(), 12u);
        EXPECT_LE(p.board.size() + p.bag.size(), 100u);
        std::vector<std::string> words = p.bag;
        for (const auto& w : p.board) {
          EXPECT_FALSE(src.noboard.Contains(w.word)) << w.word;
          // A board shows only spellings common to every variety: no COLOR, no COLOUR.
          EXPECT_GE(src.lexicon.BoardLevel(w.word), 1) << w.word;
          EXPECT_LE(src.lexicon.BoardLevel(w.word), gen::kBoardWordLevel) << w.word;
          words.push_back(w.word);
        }
        std::sort(words.begin(), words.end());
        EXPECT_EQ(words, gen::AcceptedWords(src, p.keyword))
            << "every accepted word is on the board or in the bag";
        for (const auto& w : words) EXPECT_FALSE(src.deny.Contains(w)) << w;
        EXPECT_LE(p.name.size(), 12u);
      }
    }
  }

  gen::BuilderWords words_;
  const gen::Lexicon& lexicon_ = words_.lexicon;
  const gen::WordSet& deny_ = words_.deny;
  const gen::WordSet& noboard_ = words_.noboard;
};

TEST_F(WithScowl, ShippedCatalogueIsRebuiltByteForByte) {
  std::ifstream in(kAssets / "src" / "catalogue.in", std::ios::binary);
  gen::CataloguePlan plan;
  std::string error;
  ASSERT_TRUE(gen::ParsePlan(in, "catalogue.in", plan, error)) << error;
  gen::BuiltCatalogue cat;
  ASSERT_TRUE(gen::BuildCatalogue(plan, Source(), cat, error)) << error;
  EXPECT_TRUE(gen::CatalogueText(cat) == ReadBytes(kAssets / "TXPUZ.DAT"))
      << "assets/TXPUZ.DAT is not what assets/src/catalogue.in builds; rebuild it with\n"
         "tavrix-gen --input assets/src/catalogue.in --output assets/TXPUZ.DAT";
  // With the input's own additions to the word lists.
  gen::WordSet deny = deny_, noboard = noboard_;
  gen::AddPlanWords(plan, deny, noboard);
  ExpectRulesKept(cat, gen::WordSource{lexicon_, deny, noboard});
}

TEST_F(WithScowl, ShippedWordFileIsRebuiltByteForByteAndSmall) {
  std::ifstream in(kAssets / "src" / "catalogue.in", std::ios::binary);
  gen::CataloguePlan plan;
  std::string error;
  ASSERT_TRUE(gen::ParsePlan(in, "catalogue.in", plan, error)) << error;
  // The catalogue's own lists apply; the keywords it avoids stay off the boards.
  gen::WordSet deny = deny_, noboard = noboard_;
  gen::AddPlanWords(plan, deny, noboard);
  const std::string shipped = ReadBytes(kAssets / "TXWORDS.DAT");
  EXPECT_TRUE(gen::WordFileText(lexicon_, deny, noboard) == shipped)
      << "assets/TXWORDS.DAT is not what the word lists make; rebuild it with\n"
         "tavrix-gen --input assets/src/catalogue.in --word-file assets/TXWORDS.DAT";
  EXPECT_LT(shipped.size(), 400u * 1024u);
  gen::Lexicon words;
  ASSERT_TRUE(gen::ReadWordFile(kAssets / "TXWORDS.DAT", words, error)) << error;
  // Denied words are nowhere, words kept off boards and other varieties' spellings
  // are bag words only.
  for (const char* w : {"DAMN", "HELL", "SHIT"}) EXPECT_EQ(words.Level(w), 0) << w;
  for (const char* w : {"COLOUR", "COLOR", "GREY", "IDIOT", "MURDER", "ANUS"}) {
    EXPECT_GT(words.Level(w), 0) << w;
    EXPECT_EQ(words.BoardLevel(w), 0) << w;
  }
  EXPECT_EQ(words.BoardLevel("STONE"), lexicon_.BoardLevel("STONE"));
}

TEST_F(WithScowl, SameSeedSameCatalogueAndEveryRuleKept) {
  const auto plan = gen::DefaultPlan(16, 1, 8, 5, gen::BuiltinNames());
  gen::BuiltCatalogue a, b, c;
  std::string error;
  ASSERT_TRUE(gen::BuildCatalogue(plan, Source(), a, error)) << error;
  ASSERT_TRUE(gen::BuildCatalogue(plan, Source(), b, error)) << error;
  EXPECT_EQ(gen::CatalogueText(a), gen::CatalogueText(b));
  ASSERT_TRUE(
      gen::BuildCatalogue(gen::DefaultPlan(16, 1, 8, 6, gen::BuiltinNames()), Source(), c, error));
  EXPECT_NE(gen::CatalogueText(a), gen::CatalogueText(c)) << "another seed, other puzzles";
  ExpectRulesKept(a, Source());
  // The text checks clean, with the shipped pictures.
  const auto dir =
      std::filesystem::temp_directory_path() / ("tavrix-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / "TXPUZ.DAT", std::ios::binary);
    out << gen::CatalogueText(a);
  }
  check::CheckInput in;
  in.catalogue = dir / "TXPUZ.DAT";
  in.graphics = kAssets / "GRAPHICS.DAT";
  const auto f = check::CheckFiles(in);
  std::filesystem::remove_all(dir);
  std::string listing;
  for (const auto& d : f.items) listing += check::Format(d) + "\n";
  EXPECT_EQ(f.items.size(), 0u) << listing;
}

TEST_F(WithScowl, TheDenylistCoversWordsTheListsHold) {
  // A sample of denied words that SCOWL's lists do hold: proof that the denylist
  // has work to do (and that it is applied, by the test above).
  int held = 0;
  for (const char* w :
       {"SHIT", "FUCK", "CUNT", "WHORE", "SLUT", "BITCH", "DAMN", "HELL", "BLOODY", "GODDAMN"}) {
    EXPECT_TRUE(deny_.Contains(w)) << w;
    held += lexicon_.Level(w) != 0 ? 1 : 0;
  }
  EXPECT_GT(held, 0);
}

TEST_F(WithScowl, EveryVarietysSpellingsAreBagWordsAndOnlyCommonOnesBoardWords) {
  // British, Canadian and Australian spellings are accepted like American ones.
  for (const char* w : {"GREY", "LITRE", "MITRE", "NITRE", "PRISE", "COLOUR", "COLOR", "YER"}) {
    EXPECT_GT(lexicon_.Level(w), 0) << w;
  }
  // Only what every variety spells alike goes on a board.
  for (const char* w : {"COLOUR", "COLOR", "GREY", "GRAY", "LITRE", "LITER"}) {
    EXPECT_EQ(lexicon_.BoardLevel(w), 0) << w;
  }
  // LEAPT is in every variety's own list, not in the common one.
  for (const char* w : {"STONE", "LEAPT"}) {
    EXPECT_GT(lexicon_.BoardLevel(w), 0) << w;
  }
}

}  // namespace
}  // namespace tavrix::testing
