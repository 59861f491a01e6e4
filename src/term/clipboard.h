// The control sequence that offers a text to the terminal's clipboard (OSC 52,
// which tmux with set-clipboard on and many terminals take).
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// ESC ] 52 ; c ; the text in base64, then BEL. The text is code page 437, turned
// into UTF-8 (utf8) or into printable ASCII stand-ins: whatever its bytes, the
// terminal receives only the picture of each, never a control character.
std::string ClipboardSequence(std::string_view cp437_text, bool utf8);

}  // namespace tavrix
