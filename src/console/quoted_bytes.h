// Text from outside the program (the command line, the environment, a file's
// name) made fit for a message on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// text with every byte below 32, 127 and above shown as \xNN (two small hex
// digits), so that no escape sequence or other control byte reaches the terminal.
std::string QuotedBytes(std::string_view text);

}  // namespace tavrix
