/*
 * Defines the fixed colours as inline constexpr values, so several source files can include them
 * and share one definition of each. Flat tones are a single Colour, while tones for shaded shapes
 * are a Paint built from two hex values, the second darker than the first.
 */
#pragma once
// The game's palette. Every picture draws from these.
#include "tools/artgen/Colour.h"

namespace artgen::palette {

inline constexpr Colour kOutline = Colour::hex(0x1E1A1A);
inline constexpr Colour kWhite = Colour::hex(0xFFFFFF);

inline constexpr Paint kSand = Paint::hex(0xF2D49B, 0xD9B26F);
// The first value repeats the second value of kSand, 0xD9B26F, so the two sands share a tone.
// Change one and the other has to follow to keep that match.
inline constexpr Paint kWetSand = Paint::hex(0xD9B26F, 0xC29A5A);
inline constexpr Paint kSea = Paint::hex(0x2BA3C7, 0x1C7FA3);
inline constexpr Colour kSky = Colour::hex(0x8FD3F4);
inline constexpr Colour kFoam = Colour::hex(0xEAF8FC);

inline constexpr Paint kZombieSkin = Paint::hex(0x8DBF5A, 0x5E8C3A);
inline constexpr Paint kHumanSkin = Paint::hex(0xF1C08E, 0xCF935E);
inline constexpr Paint kRed = Paint::hex(0xC0392B, 0x8E2A20);
inline constexpr Paint kNavy = Paint::hex(0x22313F, 0x151F29);
inline constexpr Paint kGold = Paint::hex(0xF4C430, 0xC9971A);

inline constexpr Paint kWood = Paint::hex(0xA0693A, 0x74472A);
inline constexpr Paint kDarkWood = Paint::hex(0x7A4E2C, 0x55341E);
inline constexpr Paint kStone = Paint::hex(0x9A9A94, 0x6E6E6A);
inline constexpr Paint kSteel = Paint::hex(0xD5DCE0, 0x8E9AA2);
inline constexpr Paint kLeather = Paint::hex(0x8A5A36, 0x5F3C23);
inline constexpr Paint kCream = Paint::hex(0xF3EAD3, 0xCDBE9A);
inline constexpr Paint kBone = Paint::hex(0xF5ECD7, 0xD2C3A0);
inline constexpr Paint kLeaf = Paint::hex(0x4FA34A, 0x2F7333);
inline constexpr Paint kFlameOuter = Paint::hex(0xF0641E, 0xC8421A);
inline constexpr Paint kFlameInner = Paint::hex(0xFFD23C, 0xF59A1E);

}  // namespace artgen::palette
