// Checking a puzzle's theme line: seven colour numbers and a background name.
#pragma once

#include <string>

#include "art_check.h"
#include "tavrix_check/check.h"

namespace tavrix::check {

// Reports what is wrong with theme (block line 3 of a puzzle, at line of file).
// With art, a background the theme draws must be a section of the art file.
void CheckTheme(const std::string& theme, int line, const std::string& file, const ArtFile* art,
                Findings& out);

// Whether fg on bg can be read on a colour screen and on a monochrome one: the two
// colours must differ enough in brightness.
bool Readable(int fg, int bg);

}  // namespace tavrix::check
