#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// One dot of the shop's display of the video bonus's tiers.
struct VideoBonusDotTier {
    Ref<Object> parent;
    Ref<Image> circle;
    Ref<Text> text;
};

}  // namespace Tarnvale::Hollowmere::UI
