// Helpers for the data-file tests: CR LF texts, the fixture folder and a
// temporary folder holding copies of fixtures.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/safe_file.h"
#include "data/text_table.h"
#include "support/testkit.h"

namespace tavrix {
// Lets failed expectations show a save error as its message.
inline void PrintTo(const SaveError& e, std::ostream* os) { *os << e.Message(); }
}  // namespace tavrix

namespace tavrix::testing {

// The lines, each ending with CR LF, as the program writes them.
inline std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (auto line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Entries 1 to the count of a table, for comparing with a list of texts.
template <typename Table>
std::vector<std::string> Items(const Table& table) {
  std::vector<std::string> v;
  for (int k = 1; k <= table.Count(); ++k) v.push_back(table[k]);
  return v;
}

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(TAVRIX_DATA_FIXTURES) / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A temporary folder with copies of the named fixtures.
inline void CopyFixtures(const TempDir& dir, std::initializer_list<std::string> names) {
  for (const auto& name : names) dir.Write(name, ReadBytes(Fixture(name)));
}

}  // namespace tavrix::testing
