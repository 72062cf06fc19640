/*
 * Fades a covering image out over half a second at its creation, then disables it.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {

// Uncovers a scene as it begins.
class AwakeFader : public Component {
public:
    Link<Image> image;

private:
    void OnCreated() override {
        // Switched on here, so the cover works even where the image was left disabled.
        image->SetEnabled(true);
        FadeTo(*image, 0, 0.5f)
            .Eased(Ease::Linear)
            .OnComplete([this] { image->SetEnabled(false); })
            .Start(UntilDestroyed());
    }
};

}  // namespace Tarnvale::Hollowmere::UI
