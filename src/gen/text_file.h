// Reading the builder's text files (its input, word lists, the word file) with the
// game's line rules and a cap on their size, so that nothing it reads can make it
// grow without bound: only regular files are read, never folders, FIFOs or devices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "data/line_reader.h"

namespace tavrix::gen {

inline constexpr std::uint64_t kKiB = 1024;
inline constexpr std::uint64_t kMiB = 1024 * kKiB;

// Calls line for every line of the file at path (without its line end), in order.
// False, with error saying plainly what is wrong, when path is missing, unreadable,
// a folder or anything but a regular file, larger than max_bytes, or holds a line
// longer than the game reads (kMaxLineLength); line may then have seen some lines.
bool ReadTextLines(const std::filesystem::path& path, std::uint64_t max_bytes,
                   const std::function<void(std::string_view)>& line, std::string& error);
// The same through a reader of path that is open already, from where it stands.
bool ReadTextLines(LineReader& in, const std::filesystem::path& path, std::uint64_t max_bytes,
                   const std::function<void(std::string_view)>& line, std::string& error);

// True when path opens as ReadTextLines opens it; false, with error saying why as
// ReadTextLines says it, when it does not.
bool CanOpenForReading(const std::filesystem::path& path, std::string& error);

// "64 KiB", "1 MiB": a size as the messages give it.
std::string SizeText(std::uint64_t bytes);

}  // namespace tavrix::gen
