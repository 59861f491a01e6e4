// The code page 437 characters the screens draw with, by what they show: box
// lines and their junctions, blocks and shades, arrows and the few pictures.
#pragma once

#include <cstdint>
#include <string>

namespace tavrix {

namespace glyph {
// Single-line box.
inline constexpr std::uint8_t kSingleVertical = 179;     // │
inline constexpr std::uint8_t kSingleHorizontal = 196;   // ─
inline constexpr std::uint8_t kSingleTopLeft = 218;      // ┌
inline constexpr std::uint8_t kSingleTopRight = 191;     // ┐
inline constexpr std::uint8_t kSingleBottomLeft = 192;   // └
inline constexpr std::uint8_t kSingleBottomRight = 217;  // ┘ (also the Enter key's picture)
inline constexpr std::uint8_t kSingleTeeDown = 194;      // ┬
inline constexpr std::uint8_t kSingleTeeUp = 193;        // ┴
inline constexpr std::uint8_t kSingleTeeRight = 195;     // ├
inline constexpr std::uint8_t kSingleTeeLeft = 180;      // ┤
inline constexpr std::uint8_t kSingleCross = 197;        // ┼
// Double-line box.
inline constexpr std::uint8_t kDoubleVertical = 186;     // ║
inline constexpr std::uint8_t kDoubleHorizontal = 205;   // ═
inline constexpr std::uint8_t kDoubleTopLeft = 201;      // ╔
inline constexpr std::uint8_t kDoubleTopRight = 187;     // ╗
inline constexpr std::uint8_t kDoubleBottomLeft = 200;   // ╚
inline constexpr std::uint8_t kDoubleBottomRight = 188;  // ╝
inline constexpr std::uint8_t kDoubleTeeDown = 203;      // ╦
inline constexpr std::uint8_t kDoubleTeeUp = 202;        // ╩
inline constexpr std::uint8_t kDoubleTeeRight = 204;     // ╠
inline constexpr std::uint8_t kDoubleTeeLeft = 185;      // ╣
// Blocks and shades.
inline constexpr std::uint8_t kLowerHalf = 220;   // ▄
inline constexpr std::uint8_t kUpperHalf = 223;   // ▀
inline constexpr std::uint8_t kSquare = 254;      // ■
inline constexpr std::uint8_t kLightShade = 176;  // ░
inline constexpr std::uint8_t kDarkShade = 178;   // ▓
// Arrows and pictures.
inline constexpr std::uint8_t kPointer = 16;      // ► the marker of a selected row
inline constexpr std::uint8_t kUpDown = 18;       // ↕
inline constexpr std::uint8_t kLeftPointer = 17;  // ◄
inline constexpr std::uint8_t kArrowUp = 24;      // ↑
inline constexpr std::uint8_t kArrowDown = 25;    // ↓
inline constexpr std::uint8_t kArrowRight = 26;   // →
inline constexpr std::uint8_t kArrowLeft = 27;    // ←
inline constexpr std::uint8_t kHeart = 3;         // ♥
inline constexpr std::uint8_t kDiamond = 4;       // ♦
inline constexpr std::uint8_t kHoledSquare = 8;   // ◘
inline constexpr std::uint8_t kMiddleDot = 250;   // ·
}  // namespace glyph

// The six characters of a box outline.
struct BoxGlyphs {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};
inline constexpr BoxGlyphs kSingleBox{glyph::kSingleTopLeft,    glyph::kSingleTopRight,
                                      glyph::kSingleBottomLeft, glyph::kSingleBottomRight,
                                      glyph::kSingleVertical,   glyph::kSingleHorizontal};
inline constexpr BoxGlyphs kDoubleBox{glyph::kDoubleTopLeft,    glyph::kDoubleTopRight,
                                      glyph::kDoubleBottomLeft, glyph::kDoubleBottomRight,
                                      glyph::kDoubleVertical,   glyph::kDoubleHorizontal};

// A text of n copies of a glyph (a line, a track, a row of blocks).
inline std::string GlyphText(std::uint8_t g, int n = 1) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), static_cast<char>(g));
}

}  // namespace tavrix
