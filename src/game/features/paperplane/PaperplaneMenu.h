#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// What both plane popups show.
class PaperplaneView : public Component {
public:
    Link<Text> rewardText;
    Link<Text> multipliedRewardText;
    Link<Text> multiplyOfferText;
    Link<Button> claimButton;
    Link<Button> claimWithAdsButton;
    Link<Button> closeButton;
};

// The reward of a caught plane, plain or multiplied after an advert. Each callback runs at most once an opening.
template <class T>
class PaperplaneMenuBase : public Menu<T> {
public:
    Link<PaperplaneView> view;
    std::function<void()> claimCallback;
    std::function<void()> claimWithAdsCallback;

    void Initialize(double reward, std::function<void()> claim, std::function<void()> claimWithAds,
                    float multiplierOffer);
    void OnClaimClicked();
    void OnClaimWithAdsClicked();

    void OnBackPressed() override { OnClaimClicked(); }

private:
    void OnEnabled() override;
};

class PaperplaneMenu : public PaperplaneMenuBase<PaperplaneMenu> {};
class PaperplaneGoldenMenu : public PaperplaneMenuBase<PaperplaneGoldenMenu> {};

extern template class PaperplaneMenuBase<PaperplaneMenu>;
extern template class PaperplaneMenuBase<PaperplaneGoldenMenu>;

}  // namespace Tarnvale::Hollowmere::UI
