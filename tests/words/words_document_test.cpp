// The words-of-a-puzzle document: its heading, groups, order, marks and meanings,
// its width and capacity, and what it says without WordNet.
#include "words/words_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "data/line_reader.h"
#include "words_test_util.h"

namespace tavrix {
namespace {

using testing::kDictFixture;
using V = std::vector<std::string>;

const std::vector<PuzzleWord> kWords = {
    {"TIDES", PuzzleWordKind::kKeyword, true}, {"RING", PuzzleWordKind::kBoard, false},
    {"ANT", PuzzleWordKind::kBoard, true},     {"RANG", PuzzleWordKind::kBoard, true},
    {"BAKED", PuzzleWordKind::kBag, false},    {"ZZZ", PuzzleWordKind::kBag, true},
};

// In each group the missed words come first, then the found ones, each under its
// own heading, and each part by length and then alphabetically.
TEST(WordsDocument, WholeDocument) {
  WordNet wn(kDictFixture);
  EXPECT_EQ(WordsDocument(kWords, wn),
            (V{
                "Words of the puzzle with the keyword TIDES",
                "Board words found: 3 of 4. Bag words found: 1 of 2.",
                "2 words missed, listed first in each group.",
                "",
                "KEYWORD",
                "  Found (1)",
                "found   TIDES",
                "        tides: see tide",
                "        noun  the periodic rise and fall of the sea level",
                "        verb  rise or move forward",
                "",
                "BOARD WORDS",
                "  Missed (1)",
                "missed  RING",
                "        noun  a characteristic sound",
                "        noun  a toothed wheel or a circular band",
                "        verb  sound loudly and sonorously",
                "        verb  make (bells) ring",
                "        verb  ring or echo with sound",
                "  Found (2)",
                "found   ANT",
                "        noun  social insect living in organized colonies",
                "found   RANG",
                "        rang: see ring",
                "        verb  sound loudly and sonorously",
                "        verb  make (bells) ring",
                "        verb  ring or echo with sound",
                "",
                "BAG WORDS",
                "  Missed (1)",
                "missed  BAKED",
                "        baked: see bake (verb)",
                "        verb  cook and make edible by putting in a hot oven",
                "        adj.  (of bread and pastries) cooked by dry heat",
                "  Found (1)",
                "found   ZZZ",
                "        no entry in WordNet",
            }));
}

TEST(WordsDocument, WithoutWordNetTheWordsStillShow) {
  WordNet wn(std::filesystem::path("/nonexistent/wordnet"));
  EXPECT_EQ(WordsDocument(
                {{"ANT", PuzzleWordKind::kBoard, true}, {"OAT", PuzzleWordKind::kBag, false}}, wn),
            (V{"Words of the puzzle", "Board words found: 1 of 1. Bag words found: 0 of 1.",
               "1 word missed, listed first in its group.", std::string(kInstallWordNetNotice), "",
               "BOARD WORDS", "  Found (1)", "found   ANT", "", "BAG WORDS", "  Missed (1)",
               "missed  OAT"}));
}

TEST(WordsDocument, UnreadableWordNetSaysWhy) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tavrix_words_doc_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "index.noun");
  WordNet wn(dir);
  EXPECT_EQ(WordsDocument({{"ANT", PuzzleWordKind::kBoard, true}}, wn),
            (V{"Words of the puzzle", "Board words found: 1 of 1. Bag words found: 0 of 0.",
               "Every word was found.",
               "WordNet's files cannot be read (Is a directory), so the words are shown",
               "without their meanings.", "", "BOARD WORDS", "  Found (1)", "found   ANT"}));
  std::filesystem::remove_all(dir);
}

TEST(WordsDocument, WordsFromTheFileShowPrintableAndCut) {
  WordNet wn(kDictFixture);
  const auto lines = WordsDocument({{"A\x1b[2JB\x07", PuzzleWordKind::kBoard, false},
                                    {std::string(200, 'W'), PuzzleWordKind::kBag, true}},
                                   wn);
  EXPECT_EQ(lines[6], "missed  A[2JB");
  EXPECT_EQ(lines[11], "found   " + std::string(60, 'W'));
  // A keyword that long puts the heading on two lines.
  const auto heading = WordsDocument({{std::string(70, 'K'), PuzzleWordKind::kKeyword, true}}, wn);
  EXPECT_EQ(V(heading.begin(), heading.begin() + 2),
            (V{"Words of the puzzle with the keyword", std::string(60, 'K')}));
  // A file with two keyword lines: the game plays the last, and the heading names it.
  const auto two = WordsDocument(
      {{"LONGER", PuzzleWordKind::kKeyword, true}, {"LAST", PuzzleWordKind::kKeyword, true}}, wn);
  EXPECT_EQ(two[0], "Words of the puzzle with the keyword LAST");
}

TEST(WordsDocument, LongDefinitionsWrapAndCut) {
  const std::string long_gloss =
      "a gloss long enough to need more than one line of the window, and then still more words "
      "so that it runs past the three lines a definition may take in this document at most, "
      "which cuts it with dots at the end";
  const std::string data = "00000000 03 n 01 ring 0 000 | " + long_gloss + "  \n";
  const std::string index = "ring n 1 0 1 0 00000000\n";
  WordNet wn(std::map<std::string, std::string_view>{{"index.noun", index}, {"data.noun", data}});
  const auto lines = WordsDocument({{"RING", PuzzleWordKind::kBoard, true}}, wn);
  EXPECT_EQ(V(lines.begin() + 7, lines.end()),
            (V{"        noun  a gloss long enough to need more than one line of the",
               "              window, and then still more words so that it runs past the",
               "              three lines a definition may take in this document at..."}));
}

TEST(WordsDocument, FitsTheViewerWhateverTheNumberOfWords) {
  WordNet wn(kDictFixture);
  // A RING entry's verbs as the words grow in number: every meaning while they fit,
  // then one per part of speech, then none.
  const struct {
    std::size_t count;
    long ring_verbs;
  } cases[] = {{10, 3}, {100, 3}, {300, 1}, {2000, 0}};
  for (const auto& [count, ring_verbs] : cases) {
    std::vector<PuzzleWord> words;
    for (std::size_t i = 0; i < count; ++i)
      words.push_back({i % 2 ? "RING" : "RANG", PuzzleWordKind::kBoard, i % 3 == 0});
    const auto lines = WordsDocument(words, wn);
    EXPECT_LE(lines.size(), static_cast<std::size_t>(kWordsDocumentMaxLines)) << count;
    for (const auto& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(kWordsDocumentWidth)) << line;
      for (const char c : line) EXPECT_TRUE(c >= 32 && c <= 126) << line;
    }
    // Fewer meanings per word as the words grow in number, but every word listed
    // as long as the viewer holds them.
    const auto words_listed = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("found   ") || l.starts_with("missed  ");
    });
    const auto ring = std::find(lines.begin(), lines.end(), "missed  RING");
    ASSERT_NE(ring, lines.end()) << count;
    const auto verbs_end = std::find_if(ring + 1, lines.end(), [](const std::string& l) {
      return !l.starts_with("        verb  ") && !l.starts_with("        noun  ");
    });
    EXPECT_EQ(std::count_if(ring + 1, verbs_end,
                            [](const std::string& l) { return l.starts_with("        verb  "); }),
              ring_verbs)
        << count;
    if (count < 1000) {
      EXPECT_EQ(words_listed, static_cast<long>(count));
    } else {
      EXPECT_EQ(lines.back(), "(more words than the viewer can show)");
    }
  }
}

// A word shown many times, so that the document must drop some of its meanings:
// they go the least used first. STILL is most used as an adjective, then as an
// adverb, then alike as a noun and a verb; each part has three senses, each
// meaning one line. Which of the first STILL's meanings stay, as the words grow
// in number.
TEST(WordsDocument, TooManyWordsDropTheLeastUsedMeaningsFirst) {
  const auto files = testing::RankedFiles({
      {"still", 'n', "1", {"noun 1", "noun 2", "noun 3"}},
      {"still", 'v', "1", {"verb 1", "verb 2", "verb 3"}},
      {"still", 'a', "3", {"adj 1", "adj 2", "adj 3"}},
      {"still", 'r', "2", {"adv 1", "adv 2", "adv 3"}},
  });
  WordNet wn(testing::Views(files));
  const struct {
    std::size_t copies;
    const char* kept;  // the meanings kept, in the document's order
  } cases[] = {
      {10,
       "adj 1, adj 2, adj 3, adv 1, adv 2, adv 3, noun 1, noun 2, noun 3, verb 1, verb 2, "
       "verb 3"},
      // The third meanings of the parts after the first, the last part's first.
      {82, "adj 1, adj 2, adj 3, adv 1, adv 2, adv 3, noun 1, noun 2, noun 3, verb 1, verb 2"},
      {88, "adj 1, adj 2, adj 3, adv 1, adv 2, adv 3, noun 1, noun 2, verb 1, verb 2"},
      {96, "adj 1, adj 2, adj 3, adv 1, adv 2, noun 1, noun 2, verb 1, verb 2"},
      // Then their second meanings.
      {106, "adj 1, adj 2, adj 3, adv 1, adv 2, noun 1, noun 2, verb 1"},
      {118, "adj 1, adj 2, adj 3, adv 1, adv 2, noun 1, verb 1"},
      {135, "adj 1, adj 2, adj 3, adv 1, noun 1, verb 1"},
      // Then those of the most used part.
      {155, "adj 1, adj 2, adv 1, noun 1, verb 1"},
      {185, "adj 1, adv 1, noun 1, verb 1"},
      // Then whole parts of speech, the least used first.
      {225, "adj 1, adv 1, noun 1"},
      {290, "adj 1, adv 1"},
      {420, "adj 1"},
      {600, ""},
  };
  for (const auto& c : cases) {
    const std::vector<PuzzleWord> words(c.copies, {"STILL", PuzzleWordKind::kBoard, false});
    const auto lines = WordsDocument(words, wn);
    EXPECT_LE(lines.size(), static_cast<std::size_t>(kWordsDocumentMaxLines)) << c.copies;
    // The meanings under the word's line at it.
    const auto kept = [&lines](std::vector<std::string>::const_iterator at) {
      std::string text;
      for (++at; at != lines.end() && at->starts_with("        "); ++at) {
        text += (text.empty() ? "" : ", ") + at->substr(14);
      }
      return text;
    };
    const auto first = std::find(lines.begin(), lines.end(), "missed  STILL");
    ASSERT_NE(first, lines.end()) << c.copies;
    EXPECT_EQ(kept(first), c.kept) << c.copies << " words";
    // The last copy keeps the same.
    const auto last = std::find(lines.rbegin(), lines.rend(), "missed  STILL").base() - 1;
    EXPECT_EQ(kept(last), c.kept) << c.copies << " words, the last";
  }
}

TEST(WordsDocument, WrapText) {
  const struct {
    std::string text;
    int width, max_lines;
    V lines;
  } cases[] = {
      {"", 10, 3, V{}},
      {"short", 10, 3, V{"short"}},
      {"one two three four", 9, 3, V{"one two", "three", "four"}},
      {"one two three four", 9, 2, V{"one two", "three..."}},
      {"abcdefghijklmnop", 5, 4, V{"abcde", "fghij", "klmno", "p"}},
      {"abcdefghijklmnop", 5, 2, V{"abcde", "fg..."}},
      {"word", 0, 3, V{}},
      {"cannot read TXWORDS.DAT: No such file", 12, 4,
       V{"cannot read", "TXWORDS.DAT:", "No such file"}},
      {"exactly ten", 11, 2, V{"exactly ten"}},
      {"averyveryverylongword and more", 8, 3, V{"averyver", "yverylon", "gword..."}},
      {"two  blanks", 4, 3, V{"two", "blan", "ks"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width, c.max_lines), c.lines) << c.text;
}

// The viewer reads the document from bytes in memory: one line per document line.
TEST(WordsDocument, TextReadsBackLineByLine) {
  const V lines = {"first", "", "third"};
  const std::string text = DocumentText(lines);
  auto reader = LineReader::FromText(text);
  V back;
  do {
    back.push_back(reader.ReadLine());
  } while (!reader.AtEnd());
  EXPECT_EQ(back, lines);
}

}  // namespace
}  // namespace tavrix
