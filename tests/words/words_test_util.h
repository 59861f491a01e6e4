// The small WordNet folder of the tests, as files and as bytes to change.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::testing {

inline const std::filesystem::path kDictFixture =
    std::filesystem::path(TAVRIX_WORDS_FIXTURES) / "dict";

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every file of the fixture folder by name, to be changed by a test and handed to
// WordNet's constructor over bytes in memory.
inline std::map<std::string, std::string> FixtureFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kDictFixture)) {
    files[entry.path().filename().string()] = ReadWhole(entry.path());
  }
  return files;
}

inline std::map<std::string, std::string_view> Views(
    const std::map<std::string, std::string>& files) {
  std::map<std::string, std::string_view> views;
  for (const auto& [name, bytes] : files) views[name] = bytes;
  return views;
}

// One word in one part of speech for RankedFiles: how many of its senses were met
// in tagged text (as the index writes it) and the glosses of its senses.
struct RankedPart {
  std::string lemma;
  char pos;  // 'n', 'v', 'a' or 'r'
  std::string tagged;
  std::vector<std::string> glosses;
};

// Index and data files (noun, verb, adj, adv) in WordNet's formats holding parts,
// each synset at the byte position its offset names.
inline std::map<std::string, std::string> RankedFiles(std::vector<RankedPart> parts) {
  const std::map<char, std::string> names = {
      {'n', "noun"}, {'v', "verb"}, {'a', "adj"}, {'r', "adv"}};
  std::map<std::string, std::string> files;
  for (const auto& [pos, name] : names) {
    files["index." + name] = "  1 Words used more in one part of speech than another.  \n";
    files["data." + name] = "  1 Their senses, in WordNet's order.  \n";
  }
  std::sort(parts.begin(), parts.end(),
            [](const RankedPart& a, const RankedPart& b) { return a.lemma < b.lemma; });
  for (const RankedPart& p : parts) {
    std::string& data = files["data." + names.at(p.pos)];
    std::string offsets;
    for (const std::string& gloss : p.glosses) {
      char offset[16];
      std::snprintf(offset, sizeof offset, "%08zu", data.size());
      offsets += std::string(" ") + offset;
      data +=
          std::string(offset) + " 03 " + p.pos + " 01 " + p.lemma + " 0 000 | " + gloss + "  \n";
    }
    const std::string count = std::to_string(p.glosses.size());
    files["index." + names.at(p.pos)] +=
        p.lemma + " " + p.pos + " " + count + " 1 @ " + count + " " + p.tagged + offsets + "  \n";
  }
  return files;
}

}  // namespace tavrix::testing
