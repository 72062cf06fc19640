#pragma once

#include <vector>

namespace Tarnvale {

class Control;
class Graphic;
class Layout;
class LayoutElement;

// The components of an object that the canvas looks for, kept at hand so that a frame need not search for them.
struct Roles {
    std::vector<Graphic*> graphics;
    Control* control = nullptr;
    Layout* layout = nullptr;
    LayoutElement* layoutElement = nullptr;
};

}  // namespace Tarnvale
