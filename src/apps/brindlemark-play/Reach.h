#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"

// Whether a tap at the centre of an object gets to it.
namespace Tarnvale::Play {

// Whether the object is the ancestor or lies below it.
bool IsWithin(const Object* object, const Object& ancestor);

// What stands in the way, in words; none when the tap reaches it. `items` are those of the canvas as it is now.
std::optional<std::string> ObstacleTo(const Object& object, const std::vector<Canvas::Item>& items);

// Moves the scroll views around the object, those that a player could move, until it shows and lies clear of any bars.
void ScrollTo(Object& object);

// The buttons that a tap would click now, without scrolling.
std::vector<Object*> TappableButtons();

}  // namespace Tarnvale::Play
