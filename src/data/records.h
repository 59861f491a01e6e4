// Names for the fields of the stored lines that several screens read: a player's
// header, a puzzle record, a collection progress line, and a catalogue puzzle's
// header and counts. The lines stay text (so every rewrite keeps them byte for
// byte); these give each field its name and read it by the one number rule.
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// Fields of a player header "[P" N "|" NAME "|" CREATED "|" LASTPLAYED "|" T1 ... T4 "]".
enum class PlayerField : int {
  kTag = 1,
  kName = 2,
  kCreated = 3,
  kLastPlayed = 4,
  kPlaySeconds = 5,
  kWordsFound = 6,
  kPuzzlesCompleted = 7,
  kErrors = 8,
};

// Fields of a puzzle record PUZZLE "|" TIMES "|" STAMP "|" BEST "|" WPM "|" KEYTIME
// "|" FEWEST "|" MOSTBAG.
enum class RecordField : int {
  kPuzzle = 1,
  kTimes = 2,
  kStamp = 3,
  kBest = 4,
  kWpm = 5,
  kKeyTime = 6,
  kFewest = 7,
  kMostBag = 8,
};

// Fields of a catalogue puzzle header as kept in PuzzleHeaders:
// "{" NAME "|" DIFFICULTY "|" SPARE1 "|" TIMELIMIT "|" TRIES "|" SPARE2 "}".
enum class PuzzleField : int {
  kName = 1,  // with the opening brace
  kDifficulty = 2,
  kTimeLimit = 4,
  kTries = 5,
};

// Fields of a puzzle's counts as kept in PuzzleCounts: WORDSA "|" WORDSB "|" BAGWORDS.
enum class CountField : int { kWordsA = 1, kWordsB = 2, kBagWords = 3 };

// A field as text ("" when the line has fewer fields or no "|" at all; a line
// without "|" is one field 1).
std::string FieldText(std::string_view line, PlayerField f);
std::string FieldText(std::string_view line, RecordField f);
std::string FieldText(std::string_view line, PuzzleField f);
std::string FieldText(std::string_view line, CountField f);
// A field read as a number (leading digits, halves to even; a missing field is 0).
long long FieldNumber(std::string_view line, PlayerField f);
long long FieldNumber(std::string_view line, RecordField f);
long long FieldNumber(std::string_view line, PuzzleField f);
long long FieldNumber(std::string_view line, CountField f);

// The word for a puzzle's difficulty that the lists and the status panel show:
// "Easy" below 25, "Normal" from 25 to 65, "Hard" above 65.
std::string DifficultyName(long long difficulty);

// The key of a puzzle record: its text before the first "|" (the whole line when
// it has none).
std::string RecordKey(std::string_view record);
// A catalogue header's name: field 1 without the opening brace.
std::string PuzzleName(std::string_view header);
// A collection progress line's marks: its text after the first "|".
std::string CollectionMarks(std::string_view line);

}  // namespace tavrix
