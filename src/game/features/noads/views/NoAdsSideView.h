#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/features/sides/SideFeatureView.h"

namespace Tarnvale::Hollowmere::UI {

// The side button of the no-adverts option: what it sells, or how long the option still lasts.
class NoAdsSideView : public SideFeatureView {
public:
    Link<BoolVariable> noAdsUnlock;
    Link<Object> timer;
    Link<Text> timerText;
    std::string noAdsTutorial;  // the template of the tutorial that its first use runs
    std::vector<Ref<Object>> notHaveNoAds;
    std::vector<Ref<Object>> haveNoAds;

    void OpenMenu();

private:
    void OnStarted() override;
    void OnEnabled() override;

    void CheckAvailability();
    void CheckNotification();
    void CheckTimer();
    void UpdateTimer();
};

}  // namespace Tarnvale::Hollowmere::UI
