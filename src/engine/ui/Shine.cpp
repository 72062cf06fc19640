/*
 * Advances a timer each frame and hands the image its share of `duration`.
 */
#include "engine/ui/Shine.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Tarnvale {

void Shine::Stop() {
    elapsed.reset();
    GetObject().Get<Image>().shine.reset();
}

void Shine::OnEnabled() {
    if (loops) Play();
}

void Shine::OnUpdate() {
    if (!elapsed) return;
    *elapsed += Frame::Delta();
    if (*elapsed < duration) {
        if (*elapsed >= 0) GetObject().Get<Image>().shine = *elapsed / duration;
        return;
    }
    Stop();
    // Set after `Stop`, which clears the timer; a negative time counts up to 0 before the next
    // sweep.
    if (loops) elapsed = -pause;
}

}  // namespace Tarnvale
