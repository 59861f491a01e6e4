// Checking the puzzle catalogue TXPUZ.DAT.
#pragma once

#include <filesystem>
#include <string>

#include "art_check.h"
#include "tavrix_check/check.h"

namespace tavrix::check {

// Reads and checks the catalogue; with art, the puzzles' backgrounds are looked up
// in it. Returns false when the file cannot be read.
bool CheckCatalogueFile(const std::filesystem::path& path, const std::string& name,
                        const ArtFile* art, Findings& out);

}  // namespace tavrix::check
