/*
 * Gives the screens one set of named colours, fixed at compile time and inline so that several
 * source files can include them.
 */
#pragma once

#include "engine/math/Color.h"

namespace tikkel::palette {

// The shared night-shift colours (assets/art/palette.json) the screens are drawn with.
inline constexpr Color kOutline = Color::FromHex(0x1a1230);
inline constexpr Color kNight = Color::FromHex(0x1b163a);
// PauseNotice dims the screen with this at 0.9 alpha. The loading popup in CanvasManager writes
// the same value out itself, so change both together.
inline constexpr Color kNightDeep = Color::FromHex(0x100c26);
inline constexpr Color kPanel = Color::FromHex(0x2c2454);
inline constexpr Color kPanelLight = Color::FromHex(0x463a80);
inline constexpr Color kVioletLight = Color::FromHex(0x5a4a9a);
inline constexpr Color kLampWarm = Color::FromHex(0xffd27a);
inline constexpr Color kCoinGold = Color::FromHex(0xffc93c);
inline constexpr Color kDiamondCyan = Color::FromHex(0x4fe3ff);
inline constexpr Color kTikkelGreen = Color::FromHex(0x7ee081);
inline constexpr Color kTikkelRed = Color::FromHex(0xff6b6b);
inline constexpr Color kCream = Color::FromHex(0xfff4e0);

}  // namespace tikkel::palette
