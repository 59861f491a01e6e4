// The character-art pictures of GRAPHICS.DAT: named sections of art lines, loaded
// one at a time and drawn solid or only into the blank cells of the screen.
#pragma once

#include <string_view>

#include "console/console.h"
#include "data/data_dir.h"
#include "data/line_reader.h"
#include "data/text_table.h"

namespace tavrix {

inline constexpr std::string_view kArtFile = "GRAPHICS.DAT";

// The lines of one art section, 1-based, drawn unchanged (blanks kept). A value:
// the caller discards it (assigns {}) when a later draw must draw nothing.
using ArtLines = TextList;

// The section opened by the line equal to tag (the whole opening tag, such as
// "[TAVRIX=STAR]") and closed by "[/" and the tag without its first character, or
// by the end of the file. A tag not in the file, an empty tag or a missing
// GRAPHICS.DAT gives no lines: the screen is then shown without the picture.
ArtLines LoadArtSection(const DataDir& dir, std::string_view tag);
ArtLines ReadArtSection(LineReader& file, std::string_view tag);

inline constexpr int kArtOpaque = 1;  // any other mode draws over blanks only

// Draws the lines on consecutive rows from (row, column) down in the current colour.
// Opaque: each line is written whole (the console's fit rule applies). Otherwise only
// the blank cells (character 32) of columns column to column + length take the
// line's character of the same screen column (the line's c-th character goes into
// column c); the other cells keep what they show.
void DrawArt(Console& con, const ArtLines& art, int column, int row, int mode);

}  // namespace tavrix
