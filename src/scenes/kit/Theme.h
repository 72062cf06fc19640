#pragma once

#include "engine/text/TextStyle.h"

namespace Tarnvale::Hollowmere::Kit {

inline constexpr Color Ink = Color::Hex(0x3b2618);
inline constexpr Color FadedInk = Color::Hex(0x86654a);
inline constexpr Color Parchment = Color::Hex(0xfff6e0);
inline constexpr Color Sand = Color::Hex(0xe6d3ad);
inline constexpr Color Timber = Color::Hex(0x9a6238);
inline constexpr Color Gold = Color::Hex(0xffd24a);
inline constexpr Color PaleGold = Color::Hex(0xffe9a0);
inline constexpr Color Pink = Color::Hex(0xf890c0);
inline constexpr Color Violet = Color::Hex(0xc9a6ff);
inline constexpr Color Leaf = Color::Hex(0x8fe06e);
inline constexpr Color Crimson = Color::Hex(0xc2403c);
inline constexpr Color Dusk = Color::Hex(0x1d120b, 0.7f);

inline constexpr float SmallestText = 28;

// Outlined, for titles, buttons and amounts. Both styles shrink to fit their box.
TextStyle Loud(float size, Color color = Colors::White, TextAlign align = TextAlign::Center);

// For names and short lines.
TextStyle Plain(float size, Color color = Ink, TextAlign align = TextAlign::Center);

// For sentences: `Plain`, wrapped.
TextStyle Prose(float size = 38, Color color = Ink, TextAlign align = TextAlign::Center);

// For text from outside the game (ids, flag values, typed names): its angle brackets are shown, never read as tags.
TextStyle Verbatim(TextStyle style);

}  // namespace Tarnvale::Hollowmere::Kit
