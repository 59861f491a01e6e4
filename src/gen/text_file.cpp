// Reading bounded text files line by line.
#include "gen/text_file.h"

#include <cerrno>

#include "data/line_reader.h"

namespace tavrix::gen {

std::string SizeText(std::uint64_t bytes) {
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

namespace {

// Why the reader of path could not open it.
std::string OpenError(const std::filesystem::path& path, int e) {
  if (e == EISDIR) return path.string() + " is a folder, not a file";
  if (e == kNotRegularFile) {
    return path.string() + " is not a regular file (devices and FIFOs are never read)";
  }
  return "cannot read " + path.string() + ": " + ReadErrorText(e);
}

}  // namespace

bool CanOpenForReading(const std::filesystem::path& path, std::string& error) {
  const LineReader in(path);
  if (in.IsOpen()) return true;
  error = OpenError(path, in.Error());
  return false;
}

bool ReadTextLines(const std::filesystem::path& path, std::uint64_t max_bytes,
                   const std::function<void(std::string_view)>& line, std::string& error) {
  LineReader in(path);
  return ReadTextLines(in, path, max_bytes, line, error);
}

bool ReadTextLines(LineReader& in, const std::filesystem::path& path, std::uint64_t max_bytes,
                   const std::function<void(std::string_view)>& line, std::string& error) {
  if (!in.IsOpen()) {
    error = OpenError(path, in.Error());
    return false;
  }
  int number = 0;
  while (!in.AtEnd()) {
    const std::string text = in.ReadLine();
    ++number;
    if (in.Truncated()) {
      error = path.string() + ":" + std::to_string(number) + ": a line longer than " +
              SizeText(kMaxLineLength);
      return false;
    }
    if (in.Position() > max_bytes) {
      error = path.string() + " is larger than " + SizeText(max_bytes);
      return false;
    }
    line(text);
  }
  if (in.Error() != 0) {
    error = "cannot read " + path.string() + ": " + ReadErrorText(in.Error());
    return false;
  }
  return true;
}

}  // namespace tavrix::gen
