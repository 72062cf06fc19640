#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::Kit {

// Backgrounds that stretch to any size.
namespace Surfaces {
inline constexpr char Frame[] = "Kit/frame";       // parchment in wood, 36 units of it
inline constexpr char Card[] = "Kit/card";         // parchment with a shadow, on the map
inline constexpr char Row[] = "Kit/row";           // an entry of a list
inline constexpr char GoldRow[] = "Kit/row_gold";  // the entry that matters most
inline constexpr char Inset[] = "Kit/inset";       // a shallow hollow in parchment
inline constexpr char Well[] = "Kit/well";         // dark, behind an amount
inline constexpr char Wood[] = "Kit/wood";
inline constexpr char Plate[] = "Kit/plate";      // red, behind a name
inline constexpr char Rounded[] = "Kit/rounded";  // white and without outline, to be tinted
}  // namespace Surfaces

// Where the pill of "Kit/purse", with ends of 60 units, and the buttons, with corners of 32, are opaque, each inside
// 4 units of margin.
inline const std::vector<Edges> PillParts{{64, 5, 64, 5}, {20, 25, 20, 25}};
inline const std::vector<Edges> ButtonParts{{36, 5, 36, 5}, {12, 16, 12, 16}};

// Stretched over its box. An opaque one hides what lies beneath it.
Image& Surface(Object& parent, std::string name, std::string_view picture, Box box = {});

// Fitted into its box. With an empty path it waits for its view to set a sprite.
Image& Picture(Object& parent, std::string name, std::string_view picture, Box box = {});

// A character's bust in an arched window, for the head of a popup. The sill hides where the drawing ends.
Object& Portrait(Object& column, std::string_view bust, float scale = 1);

// A plain colour over the whole parent that takes every tap.
Image& Scrim(Object& parent, std::string name, Color color);

// Slowly turning rays, to put behind a prize.
Object& Glory(Object& parent, Box box);

// A prize to look at: a picture on turning rays, as tall as the row of a column that it takes. Answers the picture.
Image& Showcase(Object& column, std::string name, std::string_view picture, float height);

// The red "!", on the parent's top right corner.
Object& Badge(Object& parent, std::string name, Vec2 offset = {12, -12});

enum class BarColor { Gold, Blue, Green };

// A progress bar. Answers the fill, whose parent is the track named `name` + "Track".
Image& Bar(Object& parent, std::string name, BarColor color, Box box);

// A parchment speech bubble whose tail points down, `tailX` from its middle. It scales and rotates about the tail's
// tip.
Object& Bubble(Object& parent, std::string name, Box box, float tailX = 0);

}  // namespace Tarnvale::Hollowmere::Kit
