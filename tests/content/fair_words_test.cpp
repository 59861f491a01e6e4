// The words the shipped puzzles ask for and accept: two years of daily puzzles
// and the shipped catalogue stand only on words a fair player knows (WordNet's
// judgement and the reviewed lists), the daily keywords never come back within a
// year, Monday is the easy day and the week never grows easier; and the reviewed
// lists, the shipped files and the README say the same of each unwelcome word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builder_words.h"
#include "builtin_lists.h"
#include "data/fields.h"
#include "gen/board_words.h"
#include "gen/daily.h"
#include "gen/plan.h"
#include "gen/word_file.h"

namespace tavrix::testing {
namespace {

const std::filesystem::path kRoot(TAVRIX_SOURCE_DIR);
const std::filesystem::path kAssets = kRoot / "assets";

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// One puzzle as its block gives it.
struct Block {
  std::string name;
  int difficulty = 0;
  std::string keyword;
  std::vector<std::string> board;  // keyword included
  std::vector<std::string> bag;
};

// The puzzle blocks of a text: a header "{NAME|difficulty|...", word lines
// "WORD|row,col|CODE" (code O for a bag word, K for the keyword), "{/NAME}".
std::vector<Block> Blocks(const std::string& text) {
  std::vector<Block> out;
  bool in_block = false;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("{/", 0) == 0) {
      in_block = false;
    } else if (line.rfind('{', 0) == 0 && std::count(line.begin(), line.end(), '|') >= 8) {
      Block b;
      b.name = SplitField(1, '|', line.substr(1));
      b.difficulty = std::stoi(SplitField(2, '|', line));
      out.push_back(b);
      in_block = true;
    } else if (in_block && std::count(line.begin(), line.end(), '|') == 2) {
      const std::string word = SplitField(1, '|', line);
      const std::string code = SplitField(3, '|', line);
      if (code.empty()) continue;
      if (code.front() == 'O') {
        out.back().bag.push_back(word);
      } else {
        out.back().board.push_back(word);
        if (code.front() == 'K') out.back().keyword = word;
      }
    }
  }
  return out;
}

CalendarDate NextDay(const CalendarDate& d) { return DateOfDay(DaysSinceEpoch(d) + 1); }

// The builder's words (SCOWL judged by WordNet), the lists, and the shipped files.
class FairWords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::filesystem::exists("/usr/share/dict/scowl/english-words.10") ||
        !std::filesystem::exists(std::filesystem::path(gen::kWordNetDir) / "index.noun")) {
      return;
    }
    words_ = new gen::BuilderWords;
    judge_ = new gen::BoardWordJudge;
    shipped_ = new gen::Lexicon;
    std::string error;
    ASSERT_TRUE(gen::LoadBuilderWords(gen::BuilderInputs{}, *words_, error)) << error;
    ASSERT_TRUE(judge_->Load(gen::kWordNetDir, error)) << error;
    ASSERT_TRUE(gen::ReadWordFile(kAssets / "TXWORDS.DAT", *shipped_, error)) << error;
    std::ifstream in(kAssets / "src" / "catalogue.in", std::ios::binary);
    gen::CataloguePlan plan;
    ASSERT_TRUE(gen::ParsePlan(in, "catalogue.in", plan, error)) << error;
    avoid_ = new std::set<std::string>(plan.avoid.begin(), plan.avoid.end());
  }
  static void TearDownTestSuite() {
    delete words_;
    delete judge_;
    delete shipped_;
    delete avoid_;
    words_ = nullptr;
    judge_ = nullptr;
    shipped_ = nullptr;
    avoid_ = nullptr;
  }
  void SetUp() override {
    if (words_ == nullptr) GTEST_SKIP() << "needs Debian's scowl and wordnet-base";
  }

  // Why word may not stand on a board, "" when it may.
  static std::string BoardFault(const std::string& word) {
    if (!judge_->Knows(word, &words_->lexicon)) return "unknown to WordNet";
    if (words_->deny.Contains(word)) return "on the denylist";
    if (words_->noboard.Contains(word)) return "kept off boards";
    return "";
  }

  static gen::BuilderWords* words_;
  static gen::BoardWordJudge* judge_;
  static gen::Lexicon* shipped_;
  static std::set<std::string>* avoid_;
};
gen::BuilderWords* FairWords::words_ = nullptr;
gen::BoardWordJudge* FairWords::judge_ = nullptr;
gen::Lexicon* FairWords::shipped_ = nullptr;
std::set<std::string>* FairWords::avoid_ = nullptr;

TEST_F(FairWords, TwoYearsOfDailyPuzzlesAreFairAndNeverRepeat) {
  const gen::WordSet not_keywords = gen::NotKeywords();
  std::map<std::string, long long> last_day;               // keyword letters -> day last used
  std::map<std::vector<std::string>, std::string> boards;  // board words -> first date
  std::vector<int> week;                                   // difficulties since Monday
  for (CalendarDate d{2027, 1, 1}; d.year <= 2028; d = NextDay(d)) {
    const std::string date = IsoDateText(d);
    const gen::DailyPuzzle p = gen::MakeDailyPuzzle(*shipped_, d);
    ASSERT_TRUE(p.Made()) << date << ": " << p.error;
    const std::vector<Block> blocks = Blocks(p.block);
    ASSERT_EQ(blocks.size(), 1u) << date;
    const Block& b = blocks.front();
    for (const auto& w : b.board) {
      EXPECT_EQ(BoardFault(w), "") << date << ": " << w;
      if (Weekday(d) == 0) {
        EXPECT_LE(shipped_->BoardLevel(w), 20) << date << ": Monday's " << w << " is not common";
      }
    }
    EXPECT_FALSE(not_keywords.Contains(b.keyword)) << date << ": " << b.keyword;
    const long long day = DaysSinceEpoch(d);
    const auto [seen, first] = last_day.emplace(gen::Signature(b.keyword), day);
    if (!first) {
      EXPECT_GE(day - seen->second, 365) << date << ": " << b.keyword << " or an anagram of it";
      seen->second = day;
    }
    std::vector<std::string> words = b.board;
    std::sort(words.begin(), words.end());
    const auto [same, fresh] = boards.emplace(words, date);
    EXPECT_TRUE(fresh) << date << " has the board words of " << same->second;
    if (Weekday(d) == 0) week.clear();
    if (!week.empty()) {
      EXPECT_GE(b.difficulty, week.back()) << date << " is easier than the day before";
    }
    week.push_back(b.difficulty);
  }
}

TEST_F(FairWords, TheShippedCatalogueStandsOnFairWords) {
  const gen::WordSet not_keywords = gen::NotKeywords();
  const std::vector<Block> blocks = Blocks(ReadBytes(kAssets / "TXPUZ.DAT"));
  ASSERT_EQ(blocks.size(), 128u);
  for (const Block& b : blocks) {
    for (const auto& w : b.board) EXPECT_EQ(BoardFault(w), "") << b.name << ": " << w;
    for (const auto& w : b.bag) EXPECT_FALSE(words_->deny.Contains(w)) << b.name << ": " << w;
    EXPECT_FALSE(not_keywords.Contains(b.keyword)) << b.name << ": " << b.keyword;
    EXPECT_EQ(avoid_->count(b.keyword), 0u) << b.name << ": " << b.keyword;
    for (const auto& w : b.board) {
      EXPECT_EQ(avoid_->count(w), 0u) << b.name << ": the avoided " << w << " on a board";
    }
  }
}

// What the builder's judgement makes of words on their own: the faults a board
// must not show, and the plain and regular words it must keep.
TEST_F(FairWords, WordNetJudgesBoardWords) {
  const struct {
    const char* word;
    bool known;
  } cases[] = {
      {"FLIED", false},  {"HIDED", false},  {"WAKED", false},  {"PAYED", false},  {"UNSET", false},
      {"DOMING", false}, {"SAMES", false},  {"THE", false},    {"WHOSE", false},  {"CANNOT", false},
      {"HID", true},     {"WOKE", true},    {"STONE", true},   {"STONES", true},  {"STONED", true},
      {"WORKED", true},  {"SHOWED", true},  {"SHOWN", true},   {"DREAMED", true}, {"DREAMT", true},
      {"SWAPPED", true}, {"READIED", true}, {"CARRIED", true}, {"HAPPIER", true}, {"BIGGEST", true},
      {"MICE", true},    {"PENNIES", true}, {"FORUMS", true},  {"GEESE", true},   {"RAN", true},
      {"TALLER", true},  {"BOXER", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(judge_->Knows(c.word, &words_->lexicon), c.known) << c.word;
  }
}

// Every unwelcome word the README names is treated as it says, by the lists and
// in both shipped files: refused everywhere, or a bag word never on a board.
TEST_F(FairWords, TheListsTheShippedFilesAndTheReadmeAgree) {
  const std::string readme = ReadBytes(kRoot / "README.md");
  const std::vector<Block> catalogue = Blocks(ReadBytes(kAssets / "TXPUZ.DAT"));
  const struct {
    const char* word;
    bool refused;  // else a bag word only
  } cases[] = {
      {"DAMN", true},   {"HELL", true},    {"HECK", true},   {"GOSH", true},  {"DRAT", true},
      {"DARN", false},  {"DARNED", false}, {"DIE", false},   {"DIES", false}, {"DEAD", false},
      {"DIED", false},  {"KILL", false},   {"SLAIN", false}, {"GORY", false}, {"GIT", false},
      {"POO", false},   {"SHAG", false},   {"IDIOT", false}, {"THEE", false}, {"UNTO", false},
      {"AYE", false},   {"OUCH", false},   {"UGH", false},   {"FOOL", false}, {"UGLY", false},
      {"GRIEF", false},
  };
  for (const auto& c : cases) {
    const std::string w = c.word;
    EXPECT_NE(readme.find(w), std::string::npos) << w << " is not named in the README";
    EXPECT_EQ(words_->deny.Contains(w), c.refused) << w;
    EXPECT_EQ(words_->noboard.Contains(w), !c.refused) << w;
    if (c.refused) {
      EXPECT_EQ(shipped_->Level(w), 0) << w << " is in the word file";
    } else if (words_->lexicon.Level(w) > 0) {
      EXPECT_GT(shipped_->Level(w), 0) << w << " is no bag word of the word file";
      EXPECT_EQ(shipped_->BoardLevel(w), 0) << w << " may stand on a daily board";
    }
    for (const Block& b : catalogue) {
      EXPECT_EQ(std::count(b.board.begin(), b.board.end(), w), 0) << b.name << ": " << w;
      if (c.refused) {
        EXPECT_EQ(std::count(b.bag.begin(), b.bag.end(), w), 0) << b.name << ": " << w;
      }
    }
  }
}

// Each line of a reviewed list that names words says why, after its "#".
TEST_F(FairWords, EveryReviewedLineGivesItsReason) {
  for (const char* name : {"denylist.txt", "noboard.txt", "nokeyword.txt"}) {
    int number = 0;
    for (const std::string& line : Lines(ReadBytes(kAssets / "src" / name))) {
      ++number;
      const std::size_t hash = line.find('#');
      const std::string words = line.substr(0, hash);
      if (words.find_first_not_of(" \t") == std::string::npos) continue;
      ASSERT_NE(hash, std::string::npos) << name << ":" << number << " gives no reason";
      EXPECT_NE(line.find_first_not_of(" #", hash), std::string::npos)
          << name << ":" << number << " gives no reason";
    }
  }
}

// Common variant spellings are bag words of the word file and of a puzzle whose
// keyword spells them, never board words.
TEST_F(FairWords, CommonVariantsAreBagWords) {
  const struct {
    const char* word;
    const char* keyword;
  } cases[] = {
      {"DONUT", "ROTUNDA"}, {"STYE", "STYLED"},  {"FOCI", "OFFICE"}, {"MOWN", "MOWING"},
      {"RELIT", "LITTER"},  {"LEANT", "PLANET"}, {"GAOL", "GOALIE"},
  };
  const gen::WordSet none;
  for (const auto& c : cases) {
    EXPECT_GT(shipped_->Level(c.word), 0) << c.word;
    EXPECT_EQ(shipped_->BoardLevel(c.word), 0) << c.word;
    const auto accepted = gen::AcceptedWords(gen::WordSource{*shipped_, none, none}, c.keyword);
    EXPECT_NE(std::find(accepted.begin(), accepted.end(), c.word), accepted.end())
        << c.keyword << " does not accept " << c.word;
  }
}

}  // namespace
}  // namespace tavrix::testing
