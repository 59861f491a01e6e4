// The catalogue checker: reads TXPUZ.DAT and GRAPHICS.DAT with the game's own
// loaders and reports everything that breaks the file formats, would make a puzzle
// unplayable, or would not fit where the screens show it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::check {

enum class Severity { kError, kWarning };

struct Diagnostic {
  std::string file;  // as given to the checker
  int line = 0;      // 1-based line of the file
  Severity severity = Severity::kError;
  std::string message;
};

struct Findings {
  std::vector<Diagnostic> items;  // in file order within each file
  bool unreadable = false;        // a file could not be read at all
  std::vector<std::string> unreadable_messages;

  int Errors() const;
  int Warnings() const;
  void Error(const std::string& file, int line, std::string message);
  void Warning(const std::string& file, int line, std::string message);
};

struct CheckInput {
  std::filesystem::path catalogue;  // empty: not checked
  std::string catalogue_name;       // shown in messages (the path when empty)
  std::filesystem::path graphics;   // empty: not checked, backgrounds not looked up
  std::string graphics_name;
};

// Checks the files named in input; the art file first, so that the catalogue's
// themes can be held against its backgrounds.
Findings CheckFiles(const CheckInput& input);

// text with every byte that is not printable ASCII (controls such as escape, and
// the code page 437 characters above 127) written as \x and two hex digits, as
// compilers quote them, so that nothing from a data file acts on the terminal.
std::string Printable(std::string_view text);
// "FILE:LINE: error: message" or "FILE:LINE: warning: message", made Printable.
std::string Format(const Diagnostic& d);
// "2 errors, 1 warning" / "no errors, no warnings".
std::string Summary(const Findings& f);

}  // namespace tavrix::check
