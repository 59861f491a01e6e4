// The judge of board words on a small WordNet of the test's own: which words and
// forms it knows, and the files it refuses, each named with what is wrong.
#include "gen/board_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/testkit.h"

namespace tavrix::gen {
namespace {

// One part of speech: its synsets (the words each writes, as the data file does)
// and its exception lines.
struct PartText {
  std::vector<std::vector<std::string>> synsets;
  std::vector<std::string> exceptions;
};

// The twelve files of a WordNet whose lemmas are the small-letter words of the
// synsets, each lemma with the synsets that write it in any case.
std::map<std::string, std::string> MakeWordNet(const std::map<std::string, PartText>& parts) {
  std::map<std::string, std::string> files;
  for (const char* part : {"noun", "verb", "adj", "adv"}) {
    const auto it = parts.find(part);
    const PartText text = it == parts.end() ? PartText{} : it->second;
    std::string data = "  1 This is a test database.\n";
    std::map<std::string, std::vector<std::string>> offsets;  // lemma -> offsets
    for (const auto& words : text.synsets) {
      char at[16];
      std::snprintf(at, sizeof at, "%08zu", data.size());
      char count[4];
      std::snprintf(count, sizeof count, "%02zx", words.size());
      data += std::string(at) + " 05 " + part[0] + " " + count;
      for (const auto& w : words) {
        data += " " + w + " 0";
        std::string lemma = w.substr(0, w.find('('));
        for (char& c : lemma) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        offsets[lemma].emplace_back(at);
      }
      data += " 000 | a gloss\n";
    }
    std::string index = "  1 This is a test database.\n";
    for (const auto& [lemma, at] : offsets) {
      index += lemma + " " + part[0] + " " + std::to_string(at.size()) + " 0 " +
               std::to_string(at.size()) + " 0";
      for (const auto& o : at) index += " " + o;
      index += " \n";
    }
    std::string exceptions;
    for (const auto& line : text.exceptions) exceptions += line + "\n";
    files[std::string("index.") + part] = index;
    files[std::string("data.") + part] = data;
    files[std::string(part) + ".exc"] = exceptions;
  }
  return files;
}

std::map<std::string, std::string> SmallWordNet() {
  return MakeWordNet({
      {"noun",
       {{{"stone"}, {"Same", "Sami"}, {"mouse"}, {"forum"}, {"hide"}},
        {"mice mouse", "fora forum"}}},
      {"verb",
       {{{"hide"}, {"show"}, {"wake"}, {"work"}, {"swap"}, {"ready"}, {"dream"}},
        {"hid hide", "hidden hide", "shown show", "woke wake", "woken wake", "wrought work",
         "dreamt dream"}}},
      {"adj", {{{"big"}, {"happy"}, {"good"}, {"ready"}}, {"bigger big", "better good"}}},
      {"adv", {{{"soon"}}, {}}},
  });
}

TEST(BoardWordJudge, KnowsWordsAndTheirRegularFormsOnly) {
  BoardWordJudge judge;
  std::string error;
  ASSERT_TRUE(judge.LoadTexts(SmallWordNet(), "wn", error)) << error;
  // How common the forms are: HID as common as HIDED, WROUGHT rarer than WORKED.
  Lexicon levels;
  for (const char* w : {"hid", "worked", "stone", "better"}) levels.Add(w, 10);
  for (const char* w : {"hided", "woke", "waked", "dreamed"}) levels.Add(w, 20);
  for (const char* w : {"wrought", "dreamt"}) levels.Add(w, 35);
  const struct {
    const char* word;
    bool known;
    const char* why;
  } cases[] = {
      {"STONE", true, "a lemma"},
      {"stone", true, "in small letters too"},
      {"STONES", true, "a regular plural"},
      {"MICE", true, "an irregular plural from the exception list"},
      {"FORUMS", true, "a noun keeps its regular plural beside a learned one"},
      {"SAME", false, "a proper name only"},
      {"SAMES", false, "the plural of a proper name only"},
      {"HID", true, "an irregular past"},
      {"HIDDEN", true, "an irregular participle"},
      {"HIDES", true, "a third person"},
      {"HIDING", true, "an -ing form"},
      {"HIDED", false, "a regular past beside an irregular one as common"},
      {"WOKE", true, "an irregular past"},
      {"WAKED", false, "a regular past beside an irregular one as common"},
      {"WORKED", true, "the irregular past is rarer"},
      {"SHOWED", true, "the irregular form is a participle only"},
      {"DREAMED", true, "the irregular form is a -t spelling"},
      {"SWAPPED", true, "a doubled consonant"},
      {"SWAPPING", true, "a doubled consonant"},
      {"READIED", true, "y to i"},
      {"BIGGER", true, "from the exception list"},
      {"BIGGEST", true, "a doubled consonant"},
      {"HAPPIER", true, "y to i"},
      {"GOODER", false, "a regular comparative beside an irregular one"},
      {"STONER", false, "no comparative of a word that is no adjective"},
      {"STONING", false, "no -ing form of a word that is no verb"},
      {"SOON", true, "an adverb"},
      {"SOONER", false, "WordNet's rules make no adverb forms"},
      {"THE", false, "not in WordNet"},
      {"ST0NE", false, "not a word of letters"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(judge.Knows(c.word, &levels), c.known) << c.word << ": " << c.why;
  }
  // Without levels any irregular form counts as common.
  EXPECT_FALSE(judge.Knows("WORKED"));
  EXPECT_TRUE(judge.Knows("SHOWED"));
}

TEST(BoardWordJudge, AMissingOrDamagedFileStopsItWithTheFilesName) {
  const struct {
    const char* what;
    const char* file;
    std::string text;  // replaces the file; "-" removes it
    const char* reason;
  } cases[] = {
      {"missing", "data.verb", "-", "cannot read wn/data.verb: No such file or directory"},
      {"a broken entry", "index.noun", "  1 licence\nstone n x\n",
       "wn/index.noun:2: not a WordNet index entry"},
      {"too few offsets", "index.noun", "stone n 2 0 2 0 00000029 \n",
       "wn/index.noun:1: not a WordNet index entry"},
      {"an offset to nowhere", "index.noun", "stone n 1 0 1 0 99999999 \n",
       "wn/data.noun: no synset at offset 99999999 (named by wn/index.noun:1)"},
      {"an offset inside a line", "index.noun", "stone n 1 0 1 0 00000003 \n",
       "wn/data.noun: no synset at offset 00000003 (named by wn/index.noun:1)"},
      {"a damaged synset", "data.adv", "  1 This is a test database.\n00000029 05 r 0x",
       "wn/data.adv: the synset at offset 00000029 is damaged"},
      {"no entries", "index.adj", "  1 licence only\n", "wn/index.adj holds no entries"},
      {"a broken exception", "verb.exc", "hid hide\nwoke\n",
       "wn/verb.exc:2: not a WordNet exception line"},
  };
  for (const auto& c : cases) {
    auto files = SmallWordNet();
    if (c.text == "-") {
      files.erase(c.file);
    } else {
      files[c.file] = c.text;
    }
    BoardWordJudge judge;
    std::string error;
    EXPECT_FALSE(judge.LoadTexts(files, "wn", error)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

TEST(BoardWordJudge, ReadsTheFolderAndNamesWhatIsWrongWithIt) {
  testing::TempDir dir;
  BoardWordJudge judge;
  std::string error;
  EXPECT_FALSE(judge.Load(dir.Path() / "wordnet", error));
  EXPECT_EQ(error, "cannot read " + (dir.Path() / "wordnet" / "index.noun").string() +
                       ": No such file or directory");
  for (const auto& [name, text] : SmallWordNet()) dir.Write(name, text);
  ASSERT_TRUE(judge.Load(dir.Path(), error)) << error;
  EXPECT_TRUE(judge.Knows("STONES"));
  EXPECT_FALSE(judge.Knows("SAMES"));
  std::filesystem::remove(dir.Path() / "adj.exc");
  std::filesystem::create_directory(dir.Path() / "adj.exc");
  EXPECT_FALSE(judge.Load(dir.Path(), error));
  EXPECT_EQ(error, (dir.Path() / "adj.exc").string() + " is a folder, not a file");
}

}  // namespace
}  // namespace tavrix::gen
