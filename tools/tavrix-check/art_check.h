// Checking the art file GRAPHICS.DAT: its sections, the pictures the program asks
// for, and whether each picture fits where its screen draws it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tavrix_check/check.h"

namespace tavrix::check {

struct ArtSection {
  std::string tag;  // the opening tag, "[KIND=NAME]"
  int line = 0;     // line of the opening tag
  std::vector<std::string> lines;
};

struct ArtFile {
  std::vector<ArtSection> sections;
  int line_count = 0;
  // The first section with this opening tag (the one the game reads), or nullptr.
  const ArtSection* Find(const std::string& tag) const;
};

// The sections the program draws, in the order the checker reports them.
const std::vector<std::string>& RequiredArtTags();

// Reads and checks the art file; name is how the file is shown in messages.
// Returns false when the file cannot be read (findings then says why).
bool CheckArtFile(const std::filesystem::path& path, const std::string& name, ArtFile& art,
                  Findings& out);

// Warnings for a background section that would not fit the board area.
void CheckBackgroundRoom(const ArtSection& s, const std::string& name, Findings& out);

}  // namespace tavrix::check
