// Names that are there but cannot be read as a data file, and the reason the game
// gives for each (the superuser reads files without permission, so none of them
// rests on permission bits).
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace tavrix::testing {

struct UnreadableFile {
  const char* kind;
  void (*make)(const std::filesystem::path& path);
  const char* reason;
};

inline const UnreadableFile kUnreadableFiles[] = {
    {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
     "Is a directory"},
    {"fifo", [](const std::filesystem::path& p) { mkfifo(p.c_str(), 0600); }, "Not a regular file"},
    {"link loop", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); },
     "Too many levels of symbolic links"},
};

// A file of 64 GiB without a line end, taking no room on the disk (a sparse file):
// a reader that took a whole line before its cap would read it for minutes.
inline void MakeFileWithoutLineEnds(const std::filesystem::path& path) {
  { std::ofstream create(path, std::ios::binary); }
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
}
// What the readers say of it.
inline constexpr const char* kLineTooLongReason = "A line is longer than 64 KiB";

}  // namespace tavrix::testing
