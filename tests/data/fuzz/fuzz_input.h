// Splitting a fuzz input into a first line (a name or tag) and the file after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrix::fuzz {

struct NamedFile {
  std::string_view name;  // the bytes before the first line feed
  std::string_view file;  // the rest
};

inline NamedFile Split(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t lf = all.find('\n');
  if (lf == std::string_view::npos) return {all, {}};
  return {all.substr(0, lf), all.substr(lf + 1)};
}

}  // namespace tavrix::fuzz
