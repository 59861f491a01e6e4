// Key texts as the screens see them: one character for an ordinary key, or
// character 0 followed by the scan code for an extended key.
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

namespace scan {
inline constexpr char kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF10 = 68;
inline constexpr char kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77;
inline constexpr char kEnd = 79, kDown = 80, kPageDown = 81, kDelete = 83;
inline constexpr char kCtrlLeft = 115, kCtrlRight = 116;
}  // namespace scan

inline std::string ExtendedKey(char scan) { return std::string{'\0', scan}; }

namespace Key {
inline const std::string kBackspace = "\x08";
inline const std::string kEnter = "\x0d";
inline const std::string kEscape = "\x1b";
inline const std::string kSpace = " ";
inline const std::string kTab = "\t";
inline const std::string kF1 = ExtendedKey(scan::kF1);
inline const std::string kF2 = ExtendedKey(scan::kF2);
inline const std::string kF3 = ExtendedKey(scan::kF3);
inline const std::string kF4 = ExtendedKey(scan::kF4);
inline const std::string kF5 = ExtendedKey(scan::kF5);
inline const std::string kF10 = ExtendedKey(scan::kF10);
inline const std::string kUp = ExtendedKey(scan::kUp);
inline const std::string kDown = ExtendedKey(scan::kDown);
inline const std::string kLeft = ExtendedKey(scan::kLeft);
inline const std::string kRight = ExtendedKey(scan::kRight);
inline const std::string kPageUp = ExtendedKey(scan::kPageUp);
inline const std::string kPageDown = ExtendedKey(scan::kPageDown);
inline const std::string kHome = ExtendedKey(scan::kHome);
inline const std::string kEnd = ExtendedKey(scan::kEnd);
inline const std::string kDelete = ExtendedKey(scan::kDelete);
inline const std::string kCtrlLeft = ExtendedKey(scan::kCtrlLeft);
inline const std::string kCtrlRight = ExtendedKey(scan::kCtrlRight);
}  // namespace Key

inline bool IsExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

// Alt and a printable character: Escape followed by the character, as the terminal
// sends it, kept together so that no screen reads it as Escape (none acts on it).
inline std::string AltKey(char c) { return std::string{'\x1b', c}; }

}  // namespace tavrix
