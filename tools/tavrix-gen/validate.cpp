// Running a built catalogue through the checker before it is written.
#include "validate.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tavrix_check/check.h"

namespace tavrix::gen {

namespace {

// A private folder for the file under test, removed again when done.
class TempDir {
 public:
  // Under TMPDIR, or /tmp when that names no folder.
  TempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tavrix-gen-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

bool ValidateCatalogueText(const std::string& text, const std::string& shown_name,
                           const std::string& graphics, std::ostream& report) {
  TempDir dir;
  if (dir.Path().empty()) {
    report << "tavrix-gen: cannot make a temporary folder to check the catalogue in\n";
    return false;
  }
  const auto file = dir.Path() / "TXPUZ.DAT";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
      report << "tavrix-gen: cannot write " << check::Printable(file.string()) << "\n";
      return false;
    }
  }
  check::CheckInput input;
  input.catalogue = file;
  input.catalogue_name = shown_name;
  if (!graphics.empty()) {
    input.graphics = graphics;
    input.graphics_name = graphics;
  }
  const check::Findings found = check::CheckFiles(input);
  for (const auto& d : found.items) report << check::Format(d) << "\n";
  for (const auto& m : found.unreadable_messages) {
    report << "tavrix-gen: " << check::Printable(m) << "\n";
  }
  if (found.Errors() > 0 || found.unreadable) {
    report << "tavrix-gen: " << check::Summary(found) << "; nothing written\n";
    return false;
  }
  return true;
}

}  // namespace tavrix::gen
