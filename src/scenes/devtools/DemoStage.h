#pragma once

#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::Kit {

struct DemoStageParts {
    Object& window;
    // A column that takes what is left of the window.
    Object& body;
};

// The one screen of a demonstration: a framed window under its title, over the sky.
DemoStageParts DemoStage(Object& scene, Term title);

// A grid of quiet buttons, `columns` abreast, each `height` tall, in a column.
Object& ButtonGrid(Object& column, std::string name, int columns, float height, int rows);

// A button of a demonstration, named after the field that holds it, with the term "Demo/" + its name.
Tarnvale::Button& DemoButton(Object& grid, const std::string& name, ButtonColor color = Quiet);

// One line of text from outside the game, such as a result or a log line, on a shallow inset.
Text& Readout(Object& column, std::string name, float height, float size = 34);

}  // namespace Tarnvale::Hollowmere::Kit
