#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// A title and a description in a box that pops when it is shown.
class DialogCaptionView : public Component {
public:
    Link<Object> container;
    Link<Text> title;
    Link<Text> description;

    // The callback, which may be empty, runs after the pop.
    void Show(std::string_view titleText, std::string_view descText, std::function<void()> callback);
    void Hide() { container->SetActive(false); }
};

}  // namespace Tarnvale::Hollowmere::UI
