// Looking words up in WordNet's files: found words, inflected forms through the
// exception lists and the suffix rules, missing and unreadable folders, and files
// with hostile bytes, which give what they can and never leak a control byte.
#include "words/wordnet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/line_reader.h"
#include "support/testkit.h"
#include "support/unreadable_files.h"
#include "words_test_util.h"

namespace tavrix {
namespace {

using testing::FixtureFiles;
using testing::kDictFixture;
using testing::Views;

// One part of speech of a result as "noun ring: def1 / def2".
std::string Summary(const PartMeanings& p) {
  std::string s = std::string(PartLabel(p.part)) + " " + p.base + ":";
  for (std::size_t i = 0; i < p.definitions.size(); ++i) s += (i ? " / " : " ") + p.definitions[i];
  return s;
}

std::vector<std::string> Summaries(const WordMeanings& m) {
  std::vector<std::string> out;
  for (const PartMeanings& p : m.parts) out.push_back(Summary(p));
  return out;
}

bool Printable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

void ExpectPrintable(const WordMeanings& m) {
  EXPECT_TRUE(Printable(m.word)) << m.word;
  for (const PartMeanings& p : m.parts) {
    EXPECT_TRUE(Printable(p.base)) << p.base;
    for (const std::string& d : p.definitions) EXPECT_TRUE(Printable(d)) << d;
  }
}

using V = std::vector<std::string>;

TEST(WordNetLookup, TableOfWords) {
  WordNet wn(kDictFixture);
  ASSERT_EQ(wn.State(), WordNetState::kReady);
  const struct {
    const char* word;
    V parts;
  } cases[] = {
      // The word itself, every part of speech it has, examples left out.
      {"RING",
       V{"noun ring: a characteristic sound / a toothed wheel or a circular band",
         "verb ring: sound loudly and sonorously / make (bells) ring / ring or echo with sound"}},
      {"ring", V{"noun ring: a characteristic sound / a toothed wheel or a circular band",
                 "verb ring: sound loudly and sonorously / make (bells) ring / ring or echo with "
                 "sound"}},
      // Exception lists: the base form; the first base with an entry.
      {"RANG",
       V{"verb ring: sound loudly and sonorously / make (bells) ring / ring or echo with sound"}},
      {"AXES", V{"noun ax: an edge tool with a heavy bladed head"}},
      {"REDDER", V{"adj. red: of a colour at the end of the colour spectrum"}},
      {"FASTER", V{"adv. fast: quickly or rapidly"}},
      // Suffix rules, in each part of speech on its own.
      {"TIDES", V{"noun tide: the periodic rise and fall of the sea level",
                  "verb tide: rise or move forward"}},
      {"BOXES", V{"noun box: a (usually rectangular) container"}},
      {"ANTS", V{"noun ant: social insect living in organized colonies"}},
      {"BAKES", V{"verb bake: cook and make edible by putting in a hot oven"}},
      {"BAKING", V{"verb bake: cook and make edible by putting in a hot oven"}},
      {"BAKED", V{"verb bake: cook and make edible by putting in a hot oven",
                  "adj. baked: (of bread and pastries) cooked by dry heat"}},
      {"RINGING",
       V{"verb ring: sound loudly and sonorously / make (bells) ring / ring or echo with sound"}},
      {"GREATEST", V{"adj. great: relatively large in size or number or extent"}},
      // Bytes from the file reach the result printable only.
      {"BELL", V{"noun bell: a hollow device that rings[31m when struck ?t? loudly"}},
      // No entry, and words that are no words.
      {"ZZZ", V{}},
      {"RINGSS", V{}},
      {"", V{}},
      {"RI NG", V{}},
      {"RING\n", V{}},
      {"\x1b[2J", V{}},
      {"ICE_CREAM", V{}},
  };
  for (const auto& c : cases) {
    const WordMeanings m = wn.Lookup(c.word);
    EXPECT_EQ(Summaries(m), c.parts) << c.word;
    EXPECT_EQ(m.Found(), !c.parts.empty()) << c.word;
    ExpectPrintable(m);
  }
}

// Words looked up together (whose searches share pages and base forms) mean what
// each means looked up alone.
TEST(WordNetLookup, ManyWordsAtOnceAsOneByOne) {
  const std::vector<std::string_view> words = {
      "RING", "TIDES", "RANG", "AXES",  "REDDER", "FASTER", "TIDE",     "BOXES",   "ANTS",
      "BAKE", "BAKES", "RING", "BAKED", "BAKING", "RINGS",  "GREATEST", "RINGING", "BELL",
      "ZZZ",  "",      "A",    "RI NG", "QUARRY", "SLATE",  "SPECIAL",  "GEESE",   "BEST"};
  for (const std::filesystem::path& folder :
       {kDictFixture, std::filesystem::path(kWordNetFolder)}) {
    for (const int definitions : {1, 3}) {
      WordNet together(folder);
      const std::vector<WordMeanings> all = together.LookupAll(words, definitions);
      ASSERT_EQ(all.size(), words.size());
      for (std::size_t i = 0; i < words.size(); ++i) {
        WordNet alone(folder);
        const WordMeanings one = alone.Lookup(words[i], definitions);
        EXPECT_EQ(all[i].word, one.word);
        EXPECT_EQ(Summaries(all[i]), Summaries(one)) << folder << " " << words[i];
        for (std::size_t p = 0; p < std::min(all[i].parts.size(), one.parts.size()); ++p) {
          EXPECT_EQ(all[i].parts[p].senses, one.parts[p].senses) << words[i];
        }
      }
    }
  }
}

// A word's parts of speech come the most used first (the most senses met in
// tagged text), those used alike in the order noun, verb, adjective, adverb; the
// senses of each in WordNet's order.
TEST(WordNetLookup, PartsOfSpeechTheMostUsedFirst) {
  using testing::RankedPart;
  const auto files = testing::RankedFiles({
      {"lead", 'n', "1", {"a soft metal", "a leash"}},
      {"lead", 'v', "5", {"take somebody somewhere", "be ahead", "cause to undergo"}},
      {"race", 'n', "4", {"a contest of speed"}},
      {"race", 'v', "2", {"compete in a race"}},
      {"tie", 'n', "0", {"a cord"}},
      {"tie", 'v', "0", {"fasten with a cord"}},
      {"fast", 'a', "2", {"acting quickly"}},
      {"fast", 'r', "2", {"quickly"}},
      {"fast", 'v', "1", {"abstain from food"}},
      {"still", 'n', "1", {"a quiet"}},
      {"still", 'v', "1", {"make calm"}},
      {"still", 'a', "3", {"not moving"}},
      {"still", 'r', "3", {"even now"}},
      {"odd", 'n', "x", {"an odd thing"}},  // a count that is no number counts as none
      {"odd", 'v', "1", {"be odd"}},
      {"lone", 'n', "99999999999999999999", {"too many to read"}},
      {"lone", 'v', "1", {"be alone"}},
  });
  WordNet wn(Views(files));
  const struct {
    const char* word;
    V parts;
  } cases[] = {
      {"LEAD", V{"verb lead: take somebody somewhere / be ahead / cause to undergo",
                 "noun lead: a soft metal / a leash"}},
      // Inflected forms take the order of their base forms.
      {"LEADS", V{"verb lead: take somebody somewhere / be ahead / cause to undergo",
                  "noun lead: a soft metal / a leash"}},
      {"RACE", V{"noun race: a contest of speed", "verb race: compete in a race"}},
      {"TIE", V{"noun tie: a cord", "verb tie: fasten with a cord"}},
      {"FAST",
       V{"adj. fast: acting quickly", "adv. fast: quickly", "verb fast: abstain from food"}},
      {"STILL", V{"adj. still: not moving", "adv. still: even now", "noun still: a quiet",
                  "verb still: make calm"}},
      {"ODD", V{"verb odd: be odd", "noun odd: an odd thing"}},
      {"LONE", V{"verb lone: be alone", "noun lone: too many to read"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Summaries(wn.Lookup(c.word)), c.parts) << c.word;
  EXPECT_EQ(wn.Lookup("lead").parts[0].tagged_senses, 5);
  EXPECT_EQ(wn.Lookup("lead").parts[1].tagged_senses, 1);
}

TEST(WordNetLookup, DefinitionsPerPartAreCapped) {
  WordNet wn(kDictFixture);
  const WordMeanings m = wn.Lookup("ring");
  ASSERT_EQ(m.parts.size(), 2u);
  EXPECT_EQ(m.parts[1].senses, 4);  // the index lists four verb senses
  EXPECT_EQ(m.parts[1].definitions.size(), 3u);
  EXPECT_EQ(wn.Lookup("ring", 1).parts[1].definitions, V{"sound loudly and sonorously"});
}

TEST(WordNetLookup, TextHelpers) {
  const struct {
    std::string in, printable;
  } cases[] = {
      {"plain text", "plain text"},
      {"  tabs\tand\r\nline ends  ", "tabs and line ends"},
      {"bell\x07\x1b[0m\x7f!", "bell[0m!"},
      {"caf\xc3\xa9 \xff\xfe", "caf? ?"},
      {std::string("nul\0byte", 8), "nulbyte"},
      {"\x01\x02", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableText(c.in), c.printable) << c.in;
  EXPECT_EQ(GlossDefinition(" a sound; \"it rang\"; \"again\"  "), "a sound");
  EXPECT_EQ(GlossDefinition(" \"only an example\"  "), "\"only an example\"");
  EXPECT_EQ(GlossDefinition(" two parts; no example  "), "two parts; no example");
}

TEST(WordNetFolder, MissingFolderSaysNotInstalled) {
  for (const std::filesystem::path& folder :
       {std::filesystem::path("/nonexistent/wordnet"), kDictFixture / "index.noun"}) {
    WordNet wn(folder);
    EXPECT_EQ(wn.State(), WordNetState::kNotInstalled) << folder;
    EXPECT_FALSE(wn.Lookup("ring").Found());
  }
  WordNet empty(std::map<std::string, std::string_view>{});
  EXPECT_EQ(empty.State(), WordNetState::kNotInstalled);
}

TEST(WordNetFolder, UnreadableFilesSayWhy) {
  for (const auto& kind : testing::kUnreadableFiles) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tavrix_words_" + std::to_string(::getpid()) + "_" + kind.kind);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* name : {"index.noun", "data.noun", "index.verb", "data.verb", "index.adj",
                             "data.adj", "index.adv", "data.adv"}) {
      kind.make(dir / name);
    }
    WordNet wn(dir);
    EXPECT_EQ(wn.State(), WordNetState::kUnreadable) << kind.kind;
    EXPECT_EQ(ReadErrorText(wn.Error()), kind.reason) << kind.kind;
    EXPECT_FALSE(wn.Lookup("ring").Found());
    std::filesystem::remove_all(dir);
  }
}

TEST(WordNetFolder, OnePartOfSpeechIsEnough) {
  auto files = FixtureFiles();
  for (const char* gone : {"index.noun", "data.verb", "index.adj", "data.adj"}) files.erase(gone);
  WordNet wn(Views(files));
  EXPECT_EQ(wn.State(), WordNetState::kReady);
  EXPECT_EQ(Summaries(wn.Lookup("tides")), V{});  // no noun index, no verb data
  EXPECT_EQ(Summaries(wn.Lookup("fast")), V{"adv. fast: quickly or rapidly"});
  files = FixtureFiles();
  files.erase("index.noun");
  WordNet verbs(Views(files));
  EXPECT_EQ(Summaries(verbs.Lookup("tides")), V{"verb tide: rise or move forward"});
}

// Changes to one fixture file, and what the lookups of a few words give then.
TEST(WordNetHostileFiles, GiveWhatTheyCan) {
  using Files = std::map<std::string, std::string>;
  const struct {
    const char* what;
    void (*change)(Files&);
    const char* word;
    std::size_t parts;  // how many parts of speech are still found
  } cases[] = {
      {"data file cut in the middle of the last synsets",
       [](Files& f) {
         f["data.noun"] = f["data.noun"].substr(0, f["data.noun"].find("00000708") + 30);
       },
       "bell", 0},
      {"data file cut, an earlier synset still there",
       [](Files& f) {
         f["data.noun"] = f["data.noun"].substr(0, f["data.noun"].find("00000708") + 30);
       },
       "ring", 2},
      {"index cut before the word",
       [](Files& f) { f["index.noun"].resize(f["index.noun"].find("box")); }, "box", 0},
      {"index cut, a word before the cut",
       [](Files& f) { f["index.noun"].resize(f["index.noun"].find("box")); }, "ant", 1},
      {"index cut in the middle of the word's line",
       [](Files& f) { f["index.verb"].resize(f["index.verb"].find("ring") + 9); }, "ring", 1},
      {"index offsets past the end of the data file",
       [](Files& f) { f["data.adv"] = f["data.adv"].substr(0, 100); }, "fast", 0},
      {"index offset into the middle of a line",
       [](Files& f) {
         auto& i = f["index.adv"];
         i.replace(i.find("fast r 1 2 @ ~ 1 0 ") + 19, 8, "00000140");
       },
       "fast", 0},
      {"data line without its gloss",
       [](Files& f) {
         auto& d = f["data.adj"];
         d.erase(d.find("| relatively"), 1);
       },
       "great", 0},
      {"every byte value in the data file",
       [](Files& f) {
         std::string all;
         for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
         auto& d = f["data.noun"];
         d.insert(d.find("frozen"), all);
       },
       "tide", 2},
      {"empty index", [](Files& f) { f["index.adv"].clear(); }, "fast", 0},
      {"empty exception list", [](Files& f) { f["verb.exc"].clear(); }, "rang", 0},
      {"exception naming no word", [](Files& f) { f["verb.exc"] = "rang \x1b[2J ../../etc\n"; },
       "rang", 0},
      {"binary garbage everywhere",
       [](Files& f) {
         for (auto& [name, bytes] : f) {
           std::string junk;
           for (std::size_t i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
           bytes = junk;
         }
       },
       "ring", 0},
  };
  for (const auto& c : cases) {
    Files files = FixtureFiles();
    c.change(files);
    WordNet wn(Views(files));
    const WordMeanings m = wn.Lookup(c.word);
    EXPECT_EQ(m.parts.size(), c.parts) << c.what;
    ExpectPrintable(m);
    // The same files in a folder, read through the page cache.
    testing::TempDir dir;
    for (const auto& [name, bytes] : files) dir.Write(name, bytes);
    WordNet on_disk(dir.Path());
    EXPECT_EQ(Summaries(on_disk.Lookup(c.word)), Summaries(m)) << c.what;
  }
}

// Searches that must end: an index in the wrong order, a line longer than the
// reader's cap, a file with no line end at all, one of line ends only.
TEST(WordNetHostileFiles, SearchesAlwaysEnd) {
  const std::string long_line(kMaxLineLength + 5000, 'q');
  const struct {
    const char* what;
    std::string index;
  } cases[] = {
      {"reversed", "tide n 1 0 1 0 00000000\nring n 1 0 1 0 00000000\nant n 1 0 1 0 00000000\n"},
      {"over-long line in the middle",
       "ant n 1 0 1 0 00000000\n" + long_line + "\nring n 1 0 1 0 00000000\n"},
      {"over-long first line", long_line + "\nring n 1 0 1 0 00000000\n"},
      {"no line end", std::string(3 * kMaxLineLength, 'r')},
      {"line ends only", std::string(100000, '\n')},
      {"blanks only", std::string(100000, ' ')},
  };
  const std::string data = "00000000 03 n 01 ring 0 000 | a sound  \n";
  for (const auto& c : cases) {
    WordNet wn(
        std::map<std::string, std::string_view>{{"index.noun", c.index}, {"data.noun", data}});
    for (const char* w : {"ant", "ring", "tide", "zzz", "a"}) ExpectPrintable(wn.Lookup(w));
  }
  // The long line sits between two entries: both are still found.
  WordNet wn(
      std::map<std::string, std::string_view>{{"index.noun", cases[1].index}, {"data.noun", data}});
  EXPECT_TRUE(wn.Lookup("ant").Found());
  EXPECT_TRUE(wn.Lookup("ring").Found());
}

// The files of Debian's wordnet-base, which the tests install.
TEST(WordNetInstalled, FindsBaseForms) {
  WordNet wn{std::filesystem::path(kWordNetFolder)};
  ASSERT_EQ(wn.State(), WordNetState::kReady) << "wordnet-base is not installed";
  const WordMeanings rang = wn.Lookup("RANG");
  ASSERT_FALSE(rang.parts.empty());
  EXPECT_EQ(rang.parts[0].part, PartOfSpeech::kVerb);
  EXPECT_EQ(rang.parts[0].base, "ring");
  EXPECT_EQ(rang.parts[0].definitions.size(), 3u);
  EXPECT_EQ(rang.parts[0].definitions[0], "sound loudly and sonorously");
  const WordMeanings tides = wn.Lookup("TIDES");
  ASSERT_FALSE(tides.parts.empty());
  EXPECT_EQ(tides.parts[0].part, PartOfSpeech::kNoun);
  EXPECT_EQ(tides.parts[0].base, "tide");
  const WordMeanings baked = wn.Lookup("BAKED");
  ASSERT_FALSE(baked.parts.empty());
  EXPECT_EQ(baked.parts[0].part, PartOfSpeech::kVerb);
  EXPECT_EQ(baked.parts[0].base, "bake");
  EXPECT_FALSE(wn.Lookup("QZXV").Found());
}

// Words used more as verbs than as nouns, and one the other way round.
TEST(WordNetInstalled, TheMostUsedPartOfSpeechFirst) {
  WordNet wn{std::filesystem::path(kWordNetFolder)};
  ASSERT_EQ(wn.State(), WordNetState::kReady) << "wordnet-base is not installed";
  const struct {
    const char* word;
    std::vector<PartOfSpeech> parts;
    const char* first;
  } cases[] = {
      {"SEE", {PartOfSpeech::kVerb, PartOfSpeech::kNoun}, "perceive by sight or have the power"},
      {"BEAR", {PartOfSpeech::kVerb, PartOfSpeech::kNoun}, "have"},
      {"LEAD", {PartOfSpeech::kVerb, PartOfSpeech::kNoun}, "take somebody somewhere"},
      {"RACE", {PartOfSpeech::kNoun, PartOfSpeech::kVerb}, "any competition"},
  };
  for (const auto& c : cases) {
    const WordMeanings m = wn.Lookup(c.word);
    std::vector<PartOfSpeech> parts;
    for (const PartMeanings& p : m.parts) parts.push_back(p.part);
    EXPECT_EQ(parts, c.parts) << c.word;
    ASSERT_FALSE(m.parts.empty()) << c.word;
    EXPECT_TRUE(m.parts[0].definitions.at(0).starts_with(c.first)) << m.parts[0].definitions[0];
  }
}

}  // namespace
}  // namespace tavrix
