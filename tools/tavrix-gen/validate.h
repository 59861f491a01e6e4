// Running a built catalogue through the checker before it is written.
#pragma once

#include <ostream>
#include <string>

namespace tavrix::gen {

// Checks text as the catalogue file shown_name (and its backgrounds against the art
// file graphics, unless that is empty); prints every problem to report. True when
// there is no error (warnings are shown but do not stop the catalogue).
bool ValidateCatalogueText(const std::string& text, const std::string& shown_name,
                           const std::string& graphics, std::ostream& report);

}  // namespace tavrix::gen
