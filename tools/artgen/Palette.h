/*
 * Gives every colour one name, as compile-time constants that can be included from many source
 * files without clashing. Hex takes an optional opacity from 0 to 1, and the colours that leave it
 * out are meant as solid paint. The translucent ones tint whatever lies beneath them, so their
 * look depends on what was drawn first.
 */
#pragma once
// The game's colours: warm and bright, with one dark plum for every outline.
#include "tools/artgen/Canvas.h"

namespace artgen::palette {

// Shade and Shadow repeat this value as a literal instead of referring to it, so a new plum has to
// be entered in all three.
inline constexpr Rgba Outline = Hex(0x3A2140);
inline constexpr Rgba White = Hex(0xFFFFFF);
inline constexpr Rgba Cream = Hex(0xFFF4DC);
inline constexpr Rgba Shade = Hex(0x3A2140, 0.16f);      // shading laid atop a fill
inline constexpr Rgba Highlight = Hex(0xFFFFFF, 0.35f);  // glints laid atop a fill
inline constexpr Rgba Shadow = Hex(0x3A2140, 0.35f);     // drop shadows

inline constexpr Rgba SkinLight = Hex(0xFFD2B0);
inline constexpr Rgba SkinTan = Hex(0xE8A77C);
inline constexpr Rgba SkinBrown = Hex(0xA86B4A);
inline constexpr Rgba Blush = Hex(0xFF7F88, 0.55f);

inline constexpr Rgba Red = Hex(0xF2545B);
inline constexpr Rgba Coral = Hex(0xFF7E67);
inline constexpr Rgba Orange = Hex(0xFF9F43);
inline constexpr Rgba Yellow = Hex(0xFFD23F);
inline constexpr Rgba Lemon = Hex(0xFFF07A);
inline constexpr Rgba Lime = Hex(0x9BD35A);
inline constexpr Rgba Green = Hex(0x4CB963);
inline constexpr Rgba DarkGreen = Hex(0x2E8B57);
inline constexpr Rgba Teal = Hex(0x2EC4B6);
inline constexpr Rgba Sky = Hex(0x7FD3F7);
inline constexpr Rgba Blue = Hex(0x3A86FF);
inline constexpr Rgba Navy = Hex(0x28407A);
inline constexpr Rgba Purple = Hex(0x9B5DE5);
inline constexpr Rgba Pink = Hex(0xFF8FB1);
inline constexpr Rgba Brown = Hex(0xA0643C);
inline constexpr Rgba DarkBrown = Hex(0x6B3F26);
inline constexpr Rgba Tan = Hex(0xE0B07A);
inline constexpr Rgba Sand = Hex(0xF6D9A0);
inline constexpr Rgba Grey = Hex(0x9AA0B4);
inline constexpr Rgba LightGrey = Hex(0xD5D9E6);
inline constexpr Rgba DarkGrey = Hex(0x5C6178);
inline constexpr Rgba Gold = Hex(0xFFC83D);
inline constexpr Rgba Water = Hex(0x4FB3E8);

}  // namespace artgen::palette
