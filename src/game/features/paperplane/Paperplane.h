#pragma once

#include "engine/animation/Particles.h"
#include "engine/audio/SoundName.h"
#include "engine/tween/PathFollower.h"
#include "engine/ui/Button.h"
#include "game/core/wallet/Transaction.h"
#include "game/features/paperplane/PaperplaneState.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

namespace UI {
class DistrictClaimTextEffect;
}

// A paper plane that crosses the map now and then; caught, it pays coins, or gems when it is golden.
class Paperplane : public Component {
public:
    Link<PaperplaneStateTracker> stateTracker;
    Link<GameEvent> showPaperPlane;
    Link<GameEvent> showGoldenPlane;
    Link<BoolVariable> unlockPaperPlane;
    Link<UI::DistrictClaimTextEffect> textEffect;
    Link<Button> plane;
    Link<Button> goldenPlane;
    Link<Particles> gemParticle;
    Link<Particles> coinParticle;
    Ref<Particles> gemSingleParticle;  // nothing plays it
    SoundName planeSfx;
    std::vector<Ref<PathFollower>> paths;  // the flights, in order
    Link<Object> canvas;

    DateTime LastActiveTime();
    double SecondsSinceLastClaimed();
    bool IsPlaneOut() const { return initialized; }
    bool IsGolden() const { return isGoldenPlane; }

    void TrySendPlane();
    void ShowPaperPlane();
    void ShowPaperPlaneAds();
    void ShowPlane();
    void HidePlane();
    void Next();
    void OnPlaneClicked();
    void GiveReward(bool withAds);

    double GetBasicReward() const;
    double GetReward() const;
    TransactionType GetRewardType() const { return isGoldenPlane ? TransactionType::Gems : TransactionType::Coins; }
    // Over the castle's popup, or under it.
    void VisibleOnCastle(bool visible);
    void OnUnlockPaperPlane(bool unlock) { unlocked = unlock; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void SelectPlane();

    int iPath = 0;
    std::string lastActiveTimeString;
    float waitTime = 0;
    float interval = 0;
    float profitReward = 0;
    double gemReward = 0;
    float multiplierOffer = 1;
    int goldenPlaneOneInMany = 1;
    bool initialized = false;
    bool unlocked = false;
    bool isGoldenPlane = false;
    bool withAds = false;
    // The reward that the popup showed, which is what the claim pays.
    double offeredReward = 0;
    Ref<Button> currentPlane;
    Ref<PaperplaneState> state;
    bool chapterTargetMenuOpened = false;
};

}  // namespace Tarnvale::Hollowmere
