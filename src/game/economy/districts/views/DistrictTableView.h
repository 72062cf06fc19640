#pragma once

#include <vector>

#include "engine/audio/SoundName.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/Button.h"
#include "game/economy/districts/views/BaseDistrictTableView.h"
#include "game/economy/districts/views/DistrictView.h"

namespace Tarnvale::Hollowmere::UI {

// One view for each district, in district order.
class DistrictTableView : public BaseDistrictTableView {
public:
    std::vector<Ref<DistrictView>> items;
    SoundName upgradeSfx;

    // The state of a held upgrade button. Nothing repeats the upgrade: a press buys once.
    float timer = 1;
    float holdTime = 0.2f;
    float holdReduction = 0.01f;
    float holdMinimum = 0.0025f;
    bool running = false;
    int currentIdx = 0;

    void Construct() override;
    void Initialize() override;

    // One upgrade with its sound and a pulse of the row, if the row's button allows it.
    void Upgrade(int idx);
    void OnHoldUpgrade(int idx);
    void OnReleaseHold();
    void Restart() { running = true; }
    void OnMilestoneUnlocked() { running = false; }
    void OnHasMenuChanged(bool /*hasMenu*/) {}

private:
    void Forward(const Button* button, Subject<int>& stream, int index);

    float holdTimeTmp = 0;
};

}  // namespace Tarnvale::Hollowmere::UI
