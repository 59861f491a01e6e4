// The word lists and name pool kept in assets/src, built into the program so that
// it applies the denylist wherever it runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::gen {

std::string_view BuiltinDenylist();       // assets/src/denylist.txt
std::string_view BuiltinNoboard();        // assets/src/noboard.txt
std::vector<std::string> BuiltinNames();  // assets/src/names.txt, one name a line

}  // namespace tavrix::gen
