#pragma once

#include "game/services/ads/IAdsDisplay.h"
#include "game/services/ads/mock/AdsEditorView.h"

namespace Tarnvale::Hollowmere {

// A display for trying things out: it plays the mock video and gives a fixed answer.
class EditorAdsDisplay : public IAdsDisplay {
public:
    bool isEditorAdsReady = false;
    AdsCallbackStatus editorCallbackStatus = AdsCallbackStatus::Success;
    Link<UI::AdsEditorView> editorView;

    void DisplayVideoAds(AdsCallback callback) override;
    bool IsAdsReady() const override { return isEditorAdsReady; }

    Routine EditorPrepareAds();
};

}  // namespace Tarnvale::Hollowmere
