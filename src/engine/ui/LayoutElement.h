#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Roles.h"

namespace Tarnvale {

// Overrides how the layout of its parent treats this object.
class LayoutElement : public Component {
public:
    bool ignored = false;  // it keeps its own place and size, as a background does
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::optional<float> flexibility;  // its share of the spare length of a row or column
    bool grows = false;                // into that share, even in a line that leaves its children their own lengths

private:
    void TakeRole(Roles& roles) final { roles.layoutElement = this; }
    void LeaveRole(Roles& roles) final { roles.layoutElement = nullptr; }
};

}  // namespace Tarnvale
