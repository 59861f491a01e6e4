// Finding data files by name, ignoring case.
#include "data/data_dir.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace tavrix {

namespace {
std::string Upper(std::string_view s) {
  std::string u(s);
  std::transform(u.begin(), u.end(), u.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return u;
}
}  // namespace

std::filesystem::path DataDir::Find(std::string_view name) const {
  const std::string wanted = Upper(name);
  std::error_code ec;
  if (std::filesystem::exists(root_ / wanted, ec)) return root_ / wanted;
  for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    if (Upper(it->path().filename().string()) == wanted) return it->path();
  }
  return root_ / wanted;
}

}  // namespace tavrix
