// Collecting and printing the checker's findings.
#include <algorithm>

#include "console/quoted_bytes.h"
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

std::string Printable(std::string_view text) { return QuotedBytes(text); }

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
