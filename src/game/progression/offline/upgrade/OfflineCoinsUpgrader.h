#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere {
class OfflineCoinsManager;
}

namespace Tarnvale::Hollowmere::UI {

// The shop's section that sells bat workers, who lengthen the time away that is paid for.
class OfflineCoinsUpgrader : public Component {
public:
    Link<Text> currentDurationText;
    Link<Text> nextDurationText;
    Link<Text> priceText;
    Link<Button> upgradeButton;
    Link<Image> backgroundImage;
    Link<Object> upgradeInfo;
    Link<Object> maximum;
    std::vector<Sprite> upgradeImages;  // by the number of upgrades; the last one stays
    Link<Shine> shinyEffect;
    SoundName sfx;

    void Initialize(OfflineCoinsManager& manager);

private:
    void OnEnabled() override;

    void UpdateUI();
    void UpdateButton();
    void OnUpgradesChanged();
    void OnUpgradeClicked();
    void OnFeedbackClosed();
    bool CanPurchase() const;
    void Purchase();

    Ref<OfflineCoinsManager> offlineCoinsManager;
};

}  // namespace Tarnvale::Hollowmere::UI
