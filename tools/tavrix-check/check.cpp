// Checking the two data files together.
#include "tavrix_check/check.h"

#include "art_check.h"
#include "catalogue_check.h"

namespace tavrix::check {

Findings CheckFiles(const CheckInput& input) {
  Findings out;
  ArtFile art;
  bool have_art = false;
  if (!input.graphics.empty()) {
    const std::string name =
        input.graphics_name.empty() ? input.graphics.string() : input.graphics_name;
    have_art = CheckArtFile(input.graphics, name, art, out);
  }
  if (!input.catalogue.empty()) {
    const std::string name =
        input.catalogue_name.empty() ? input.catalogue.string() : input.catalogue_name;
    CheckCatalogueFile(input.catalogue, name, have_art ? &art : nullptr, out);
  }
  return out;
}

}  // namespace tavrix::check
