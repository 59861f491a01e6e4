// Writing and reading the word file.
#include "gen/word_file.h"

#include <algorithm>
#include <map>
#include <vector>

#include "data/line_reader.h"
#include "gen/puzzle.h"

namespace tavrix::gen {

namespace {

constexpr std::size_t kLongestLine = 16;  // "[BOARD=35]" and the longest word fit

bool IsSize(int n) {
  return std::find(kScowlSizes.begin(), kScowlSizes.end(), n) != kScowlSizes.end();
}

// Reads the lines one by one; the first reason found stops it.
class Parser {
 public:
  Parser(std::string_view name, const WordTaker& take) : name_(name), take_(take) {}

  bool Line(std::string_view line) {
    ++number_;
    if (number_ == 1) {
      if (line.substr(0, kWordFileMark.size()) != kWordFileMark) {
        return Fail(std::string(name_) + " is not a Tavrix word file (its first line is not \"" +
                    std::string(kWordFileMark) + "...\")");
      }
      return true;
    }
    if (line.size() > kLongestLine) return Fail(At() + "a line too long for a word file");
    for (char c : line) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 32 || u == 127) return Fail(At() + "a control character");
    }
    if (!line.empty() && line.front() == '[') return Section(line);
    if (line.size() < static_cast<std::size_t>(kShortestWord) ||
        line.size() > static_cast<std::size_t>(kLongestWord) ||
        !std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
      return Fail(At() + "not a word of 3 to 7 capital letters");
    }
    if (size_ == 0) return Fail(At() + "a word before the first section");
    if (!take_(line, size_, board_ ? size_ : 0)) {
      return Fail(At() + std::string(line) + " is there twice");
    }
    ++words_;
    return true;
  }

  bool Finish() {
    if (!error_.empty()) return false;
    if (number_ == 0) return Fail(std::string(name_) + " is empty");
    if (words_ < kMinWordFileWords) {
      return Fail(std::string(name_) + " holds " + std::to_string(words_) +
                  " words; a word file holds at least " + std::to_string(kMinWordFileWords));
    }
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  bool Section(std::string_view line) {
    const bool board = line.substr(0, 7) == "[BOARD=";
    const bool bag = line.substr(0, 5) == "[BAG=";
    const std::string_view digits = board ? line.substr(7) : bag ? line.substr(5) : "";
    int n = 0;
    if ((board || bag) && digits.size() == 3 && digits[2] == ']' && digits[0] >= '0' &&
        digits[0] <= '9' && digits[1] >= '0' && digits[1] <= '9') {
      n = (digits[0] - '0') * 10 + (digits[1] - '0');
    }
    if (!IsSize(n) || (board && n > kBoardWordLevel)) {
      return Fail(At() + "not a section [BOARD=N] (N 10, 20 or 35) or [BAG=N] (N a SCOWL size)");
    }
    size_ = n;
    board_ = board;
    return true;
  }

  std::string At() const { return std::string(name_) + ":" + std::to_string(number_) + ": "; }
  bool Fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
  }

  std::string_view name_;
  const WordTaker& take_;
  std::size_t words_ = 0;  // words taken
  int number_ = 0;
  int size_ = 0;  // the current section's size, 0 before the first
  bool board_ = false;
  std::string error_;
};

}  // namespace

std::string WordFileText(const Lexicon& lex, const WordSet& deny, const WordSet& noboard) {
  std::map<int, std::vector<std::string>> board, bag;
  lex.ForEach([&](const std::string& w, int level, int board_level) {
    if (level > kBagWordLevel || deny.Contains(w)) return;
    if (board_level > 0 && board_level <= kBoardWordLevel && !noboard.Contains(w)) {
      board[board_level].push_back(w);
    } else {
      bag[level].push_back(w);
    }
  });
  std::string text(kWordFileMark);
  text +=
      ": words of 3 to 7 letters from the SCOWL word lists (sizes 10 to 60), made by "
      "tavrix-gen\r\n";
  for (int size : kScowlSizes) {
    if (size > kBoardWordLevel) break;
    text += "[BOARD=" + std::to_string(size) + "]\r\n";
    for (const auto& w : board[size]) text += w + "\r\n";
  }
  for (int size : kScowlSizes) {
    if (size > kBagWordLevel) break;
    text += "[BAG=" + std::to_string(size) + "]\r\n";
    for (const auto& w : bag[size]) text += w + "\r\n";
  }
  return text;
}

namespace {

// The shipped file holds about 28000 words.
constexpr std::size_t kExpectedWords = 32768;

WordTaker AddTo(Lexicon& words) {
  words.Reserve(kExpectedWords);
  return [&words](std::string_view word, int level, int board_level) {
    return words.AddNew(word, level, board_level);
  };
}

}  // namespace

bool ReadWordFile(const std::filesystem::path& path, Lexicon& words, std::string& error) {
  return ReadWordFileWith(path, AddTo(words), error);
}

bool ReadWordFileWith(const std::filesystem::path& path, const WordTaker& take,
                      std::string& error) {
  LineReader file(path);
  return ReadWordFileWith(file, path, take, error);
}

bool ReadWordFileWith(LineReader& file, const std::filesystem::path& path, const WordTaker& take,
                      std::string& error) {
  const std::string name = path.string();
  Parser parser(name, take);
  std::string read_error;
  bool stopped = false;
  const bool read = ReadTextLines(
      file, path, kMaxWordFileBytes,
      [&](std::string_view line) {
        if (!stopped) stopped = !parser.Line(line);
      },
      read_error);
  if (!read) {
    error = read_error;
    return false;
  }
  if (!parser.Finish()) {
    error = parser.Error();
    return false;
  }
  return true;
}

bool ParseWordFile(std::string_view bytes, std::string_view name, Lexicon& words,
                   std::string& error) {
  if (bytes.size() > kMaxWordFileBytes) {
    error = std::string(name) + " is larger than " + SizeText(kMaxWordFileBytes);
    return false;
  }
  const WordTaker take = AddTo(words);
  Parser parser(name, take);
  LineReader in = LineReader::FromText(bytes);
  while (!in.AtEnd()) {
    const std::string line = in.ReadLine();
    if (in.Truncated() || !parser.Line(line)) break;
  }
  if (in.Truncated()) {
    error = std::string(name) + ": a line too long for a word file";
    return false;
  }
  if (!parser.Finish()) {
    error = parser.Error();
    return false;
  }
  return true;
}

std::string WordFileReason(std::string error, const std::filesystem::path& path,
                           std::string_view shown_name) {
  const std::string full = path.string();
  for (std::size_t at = error.find(full); !full.empty() && at != std::string::npos;
       at = error.find(full, at + shown_name.size())) {
    error.replace(at, full.size(), shown_name);
  }
  return error.empty() ? "the word file cannot be read" : error;
}

}  // namespace tavrix::gen
