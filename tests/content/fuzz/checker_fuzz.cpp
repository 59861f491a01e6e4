// Fuzz target: the catalogue checker on a catalogue and an art file (the input's
// bytes before its first NUL byte, and the bytes after it).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tavrix_check/check.h"

namespace {

// The folder the two files are written to, made once for the whole run.
const std::filesystem::path& WorkDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tavrix-checker-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = all.find('\0');
  const std::string_view catalogue = all.substr(0, nul);
  const std::string_view art =
      nul == std::string_view::npos ? std::string_view() : all.substr(nul + 1);
  tavrix::check::CheckInput in;
  in.catalogue = WorkDir() / "TXPUZ.DAT";
  in.graphics = WorkDir() / "GRAPHICS.DAT";
  WriteFile(in.catalogue, catalogue);
  WriteFile(in.graphics, art);
  const auto found = tavrix::check::CheckFiles(in);
  for (const auto& d : found.items) {
    if (d.line < 1) std::abort();  // every finding names a line of its file
  }
  return 0;
}
