// The words of a puzzle as a document for the text viewer: the keyword, the board
// words and the bag words, the missed ones first, with what they mean.
#pragma once

#include <string>
#include <vector>

#include "words/wordnet.h"

namespace tavrix {

// The width of the viewer's window: every line fits it whole.
inline constexpr int kWordsDocumentWidth = 72;
// The viewer's line capacity.
inline constexpr int kWordsDocumentMaxLines = 1024;
// Lines one definition may take; a longer one is cut and ends in "...".
inline constexpr int kLinesPerDefinition = 3;

enum class PuzzleWordKind { kKeyword, kBoard, kBag };

struct PuzzleWord {
  std::string word;  // as the puzzle writes it, in capitals
  PuzzleWordKind kind = PuzzleWordKind::kBoard;
  bool found = false;
};

// The notice that stands first when WordNet cannot give meanings.
inline constexpr std::string_view kInstallWordNetNotice =
    "Install the wordnet-base package to see what the words mean.";

// The lines of the document, printable ASCII, each at most kWordsDocumentWidth
// characters, at most kWordsDocumentMaxLines of them: a heading naming the
// keyword, the counts found and how many words were missed, then the keyword,
// the board words and the bag words; in each group the missed words and then the
// found ones, each part under a small heading, by length and then alphabetically;
// each word marked "found" or "missed" and followed by its meanings indented: its
// parts of speech the
// most used first, up to kDefinitionsPerPart in each in WordNet's order; when the
// document would grow past the viewer's capacity the least used meanings go
// first (the other meanings of the parts after the first, then those of the
// first part, then the parts after the first), as many as must.
std::vector<std::string> WordsDocument(const std::vector<PuzzleWord>& words, WordNet& wordnet);

// The lines as one text with CR LF after each, for the viewer's reader over bytes
// in memory (LineReader::FromText).
std::string DocumentText(const std::vector<std::string>& lines);

// text cut into lines of at most width characters, broken at blanks where it can;
// at most max_lines of them, the last then ending in "..." when text goes on.
std::vector<std::string> WrapText(std::string_view text, int width, int max_lines);

}  // namespace tavrix
