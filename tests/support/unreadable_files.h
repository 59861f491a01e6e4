// Names that are there but cannot be read as a data file, and the reason the game
// gives for each (the superuser reads files without permission, so none of them
// rests on permission bits).
#pragma once

#include <sys/stat.h>

#include <filesystem>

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

}  // namespace tavrix::testing
