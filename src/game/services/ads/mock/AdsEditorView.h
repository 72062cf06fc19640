#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {

// A mock video: a bar that runs empty.
class AdsEditorView : public Component {
public:
    float preloadDuration = 1;
    float adsDuration = 5;
    Link<Object> mockAds;
    Link<Image> progressImage;

    void Show(Lifetime owner, std::function<void()> callback);

private:
    Routine Play(Lifetime owner, std::function<void()> completeCallback);
};

}  // namespace Tarnvale::Hollowmere::UI
