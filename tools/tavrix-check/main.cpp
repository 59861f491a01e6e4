// tavrix-check: reports every problem of a puzzle catalogue and an art file as the
// game would meet it.
#include <filesystem>
#include <iostream>
#include <string>

#include "data/data_dir.h"
#include "tavrix_check/check.h"

namespace {

constexpr const char* kUsage =
    "usage: tavrix-check [TXPUZ.DAT [GRAPHICS.DAT]]\n"
    "Checks a puzzle catalogue and the art file its themes draw from, reading them as\n"
    "the game does. Without arguments both are the files of the current folder; with\n"
    "the catalogue alone, the art file is GRAPHICS.DAT in the catalogue's folder.\n"
    "Every problem is reported as FILE:LINE: error: ... or FILE:LINE: warning: ...,\n"
    "followed by a summary. Exit status: 0 no errors, 1 errors, 2 a file cannot be read.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace tavrix;
  if (argc > 3 ||
      (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
    std::cerr << kUsage;
    return argc > 3 ? 2 : 0;
  }
  // An empty name (an unset variable in a script) is never taken for no file.
  for (int i = 1; i < argc; ++i) {
    if (*argv[i] == '\0') {
      std::cerr << "tavrix-check: the name of the " << (i == 1 ? "catalogue" : "art file")
                << " is empty\n"
                << kUsage;
      return 2;
    }
  }
  // Files found in the current folder are shown by their names alone.
  auto shown = [](const std::filesystem::path& p) {
    return p.parent_path() == "." ? p.filename().string() : p.string();
  };
  check::CheckInput in;
  in.catalogue = argc >= 2 ? std::filesystem::path(argv[1]) : DataDir(".").Find("TXPUZ.DAT");
  if (argc >= 3) {
    in.graphics = argv[2];
  } else {
    const auto folder = in.catalogue.parent_path().empty() ? std::filesystem::path(".")
                                                           : in.catalogue.parent_path();
    in.graphics = DataDir(folder).Find("GRAPHICS.DAT");
  }
  in.catalogue_name = shown(in.catalogue);
  in.graphics_name = shown(in.graphics);
  const check::Findings found = check::CheckFiles(in);
  for (const auto& d : found.items) std::cout << check::Format(d) << "\n";
  for (const auto& m : found.unreadable_messages)
    std::cerr << "tavrix-check: " << check::Printable(m) << "\n";
  std::cout << check::Summary(found) << "\n";
  if (found.unreadable) return 2;
  return found.Errors() > 0 ? 1 : 0;
}
