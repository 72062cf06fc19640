#pragma once

#include "engine/ui/Image.h"
#include "game/ui/blockers/BaseBlocker.h"

namespace Tarnvale::Hollowmere::UI {

// A blocker that fades in. Its callback runs at the end of the fade, even when it was hidden before.
class FadeBlocker : public BaseBlocker {
public:
    Link<Image> image;
    float fadeTime = 0.5f;

    void Show(std::function<void()> callback) override;
    void OnTweenComplete();

private:
    std::function<void()> completeCallback;
    Scope fading;
};

}  // namespace Tarnvale::Hollowmere::UI
