// Collecting and printing the checker's findings.
#include <algorithm>

#include "tavrix_check/check.h"

namespace tavrix::check {

int Findings::Errors() const {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Diagnostic& d) {
    return d.severity == Severity::kError;
  }));
}

int Findings::Warnings() const { return static_cast<int>(items.size()) - Errors(); }

void Findings::Error(const std::string& file, int line, std::string message) {
  items.push_back(Diagnostic{file, line, Severity::kError, std::move(message)});
}

void Findings::Warning(const std::string& file, int line, std::string message) {
  items.push_back(Diagnostic{file, line, Severity::kWarning, std::move(message)});
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string Format(const Diagnostic& d) {
  return Printable(d.file) + ":" + std::to_string(d.line) +
         (d.severity == Severity::kError ? ": error: " : ": warning: ") + Printable(d.message);
}

namespace {
std::string Count(int n, const char* what) {
  if (n == 0) return std::string("no ") + what + "s";
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}
}  // namespace

std::string Summary(const Findings& f) {
  return Count(f.Errors(), "error") + ", " + Count(f.Warnings(), "warning");
}

}  // namespace tavrix::check
