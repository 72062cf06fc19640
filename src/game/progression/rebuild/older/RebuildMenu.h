#pragma once

#include "game/progression/rebuild/offering/HallView.h"
#include "game/progression/rebuild/older/RebuildConfirmMenu.h"
#include "game/progression/rebuild/older/RebuildOfferMenu.h"
#include "game/progression/rebuild/older/RebuildWarningView.h"

namespace Tarnvale::Hollowmere::UI {

class RebuildView : public HallView {
public:
    Link<RebuildConfirmView> confirmView;
    Link<RebuildOfferView> offerView;
    Link<RebuildWarningView> warningView;
    Link<DialogCaptionView> dialogTop, dialogMid;
    std::string tutorialRebuildPopup;  // a template, if there is one

    void Construct(Rebuild& rebuild);
    void Hide(Action callback) override;
    void HideCaptions();

private:
    void OnCurtainOpened() override;
    void OnDisabled() override { window->SetActive(false); }

    Ref<Rebuild> rebuild;
};

// The older form of `OfferingMenu`, which nothing in the game opens. It charges no gems.
class RebuildMenu : public Menu<RebuildMenu> {
public:
    Link<RebuildView> view;

    void OnExecuteRebuildClicked(bool isWithReset);
    void ShowTutorialRebuild();

    // Only rolls the confirmation up again.
    void OnBackPressed() override;
    void CloseMenu() override;

private:
    void OnEnabled() override;
    void WarnToWait();

    bool isWaitLaterWarned = false;
};

}  // namespace Tarnvale::Hollowmere::UI
