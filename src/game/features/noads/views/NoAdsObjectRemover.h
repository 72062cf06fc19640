#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// Hides an object that has no use while the no-adverts option is on.
class NoAdsObjectRemover : public Component {
public:
    Link<Object> go;

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
