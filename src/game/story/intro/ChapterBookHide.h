#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// Each time it is shown, the book of chapters drops in and flies off to the top bar.
class ChapterBookHide : public Component {
public:
    // From the middle of the book's parent.
    static constexpr Vec2 Destination{-403, -831};

    Link<Object> book;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
