/*
 * Flies a plane along a chain of paths and pays for catching it. After a starting delay,
 * TrySendPlane asks once a second whether a plane is due; SelectPlane then picks plain or golden,
 * and ShowPlane starts the current path. Each finished path leads to Next, which starts the
 * following one or hides the plane after the last. A tap pauses the flight and opens a menu whose
 * claim ends in GiveReward. `initialized` marks a plane as out, and HidePlane records the time
 * from which the next wait counts.
 */
#include "game/features/paperplane/Paperplane.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameParameters.h"
#include "game/core/format/GameUtility.h"
#include "game/core/save/Persistence.h"
#include "game/core/save/SavedTime.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/views/DistrictClaimTextEffect.h"
#include "game/features/paperplane/PaperplaneMenu.h"
#include "game/features/sides/Interruptions.h"
#include "game/progression/chapters/PlayerLevelState.h"
#include "game/progression/chapters/views/ChapterTargetMenu.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/sequences/SequenceSystem.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr char LastActiveKey[] = "PlaneLastActiveTime";

// Every number of 0 to n - 1 exactly once.
bool IsPermutation(std::vector<int> order, int n) {
    // The order is a copy, so sorting it leaves the caller's untouched. A saved order made for
    // another n fails here by its length; {0, 0, 2} passes for n = 3 but fails below, at index 1.
    if (static_cast<int>(order.size()) != n) return false;
    std::ranges::sort(order);
    for (int i = 0; i < n; ++i) {
        if (order[static_cast<std::size_t>(i)] != i) return false;
    }
    return true;
}

}  // namespace

void Paperplane::OnCreated() {
    const GameParameters::Paperplane& config = Blackboard::GameParameters().paperplane;
    waitTime = config.waitSpawnOnStart;
    interval = static_cast<float>(config.spawnInterval);
    profitReward = config.profitReward;
    gemReward = config.gemReward;
    multiplierOffer = config.adsMultiplier;
    // SelectPlane divides by this number, so it may not fall below 1. At 1, every plane it selects
    // is golden.
    goldenPlaneOneInMany = std::max(1, config.goldenPlaneOneInMany);
    lastActiveTimeString = Persistence::LoadPrefs(LastActiveKey, SavedTime::Never);
    for (Button* each : {plane.Get(), goldenPlane.Get()}) {
        each->OnClick().Subscribe(UntilDestroyed(), [this] { OnPlaneClicked(); });
        each->GetObject().SetActive(false);
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        paths[index]->OnComplete().Subscribe(UntilDestroyed(), [this, index] {
            // Ignores a path that completes when no plane is out or when another path is the
            // current one.
            if (initialized && static_cast<std::size_t>(iPath) == index) Next();
        });
    }
    unlockPaperPlane->AddListener(UntilDestroyed(), {this, &Paperplane::OnUnlockPaperPlane});
}

void Paperplane::OnEnabled() {
    showPaperPlane->AddListener(UntilDisabled(), PlumeAssets::Callback<>([this] { ShowPaperPlane(); }));
    showGoldenPlane->AddListener(UntilDisabled(), PlumeAssets::Callback<>([this] { ShowPaperPlaneAds(); }));
    UI::ChapterTargetMenu::OnOpen().Subscribe(UntilDisabled(), [this] { chapterTargetMenuOpened = true; });
    UI::ChapterTargetMenu::OnClosed().Subscribe(UntilDisabled(), [this] { chapterTargetMenuOpened = false; });
    // Either system may be absent, so each is looked up and tested. A tutorial or a story that
    // begins puts the plane away.
    if (TutorialManager* tutorials = TutorialManager::Find()) {
        tutorials->OnTutorialBegin().Subscribe(UntilDisabled(), [this] { HidePlane(); });
    }
    if (SequenceSystem* story = SequenceSystem::Find()) {
        story->onSequenceStart.Subscribe(UntilDisabled(), [this] { HidePlane(); });
    }
}

void Paperplane::OnStarted() {
    state = stateTracker->Construct();
    // The delay applies only once; from then on the attempts repeat and TrySendPlane decides by
    // itself whether a plane is due.
    After(UntilDestroyed(), waitTime, [this] { Every(UntilDestroyed(), 1, [this] { TrySendPlane(); }); });
    if (AppState::Instance().playerLevel->level.Value() > 0) unlockPaperPlane->Set(true);
}

void Paperplane::VisibleOnCastle(bool visible) {
    canvas->layer = visible ? UI::Layers::Popups + 1 : UI::Layers::SideButtons;
}

DateTime Paperplane::LastActiveTime() {
    const std::string saved = lastActiveTimeString;
    // Past receives the string itself and may rewrite it, so the old text is kept to save only
    // when it has changed.
    const DateTime time = SavedTime::Past(lastActiveTimeString);
    if (lastActiveTimeString != saved) Persistence::SavePrefs(lastActiveTimeString, LastActiveKey);
    return time;
}

double Paperplane::SecondsSinceLastClaimed() {
    // Counts from when a plane was last put away, caught or not, because HidePlane writes that
    // time.
    return (TimeCheatDetector::CurrentTime() - LastActiveTime()).TotalSeconds();
}

void Paperplane::TrySendPlane() {
    if (SecondsSinceLastClaimed() < interval || !unlocked || initialized || chapterTargetMenuOpened) return;
    if (IsScreenTaken()) return;
    SelectPlane();
    ShowPlane();
}

// One golden plane in every N: a walk through a shuffled order, drawn anew at each multiple of N.
void Paperplane::SelectPlane() {
    const int n = goldenPlaneOneInMany;
    std::vector<int>& order = state->goldenPlaneShuffled;
    if (state->planeShown % n == 0 || !IsPermutation(order, n)) {
        // Random keys are sorted with their numbers attached, which shuffles the numbers. Equal
        // keys fall back on the number, so each number still occurs once.
        std::vector<std::pair<float, int>> keyed;
        for (int number = 0; number < n; ++number) keyed.emplace_back(Random::Fraction(), number);
        std::ranges::sort(keyed);
        order.clear();
        for (const auto& [key, number] : keyed) order.push_back(number);
    }
    const auto at = std::ranges::find(order, state->goldenPlaneIndex);
    // An index that is not in the order gives -1, so the walk begins at the first entry.
    const int position = at == order.end() ? -1 : static_cast<int>(at - order.begin());
    // The walk moves to the entry after the current index, and that entry is then used as a place
    // in the order. With {2, 0, 1} and index 0, the next index is 1, and place 1 holds 0: golden.
    // The following indexes, 2 and 0, find 1 and 2 there: plain. As each index comes up once per
    // round, so does the golden plane.
    state->goldenPlaneIndex = order[static_cast<std::size_t>((position + 1) % n)];
    isGoldenPlane = order[static_cast<std::size_t>(state->goldenPlaneIndex)] == 0;
    currentPlane = isGoldenPlane ? goldenPlane : plane;
}

void Paperplane::ShowPaperPlane() {
    // HidePlane works on `currentPlane`, so it has to run before another plane is chosen. A plane
    // asked for by this event skips the wait, the unlock and SelectPlane.
    if (initialized) HidePlane();
    isGoldenPlane = false;
    currentPlane = plane;
    ShowPlane();
}

void Paperplane::ShowPaperPlaneAds() {
    if (initialized) HidePlane();
    isGoldenPlane = true;
    currentPlane = goldenPlane;
    ShowPlane();
}

void Paperplane::ShowPlane() {
    if (paths.empty()) return;
    iPath = std::clamp(iPath, 0, static_cast<int>(paths.size()) - 1);
    ++state->planeShown;
    AudioManager::Instance().Play(planeSfx);
    Object& flying = currentPlane->GetObject();
    PathFollower& path = *paths[static_cast<std::size_t>(iPath)];
    flying.SetParent(path.GetObject());
    flying.SetActive(true);
    // Cleared after the change of parent, so that no offset or turn from the previous path
    // remains.
    flying.position = {};
    flying.rotation = 0;
    if (Image* picture = flying.FindBelow<Image>()) {
        // The picture is flipped top to bottom on odd paths: path 1 is flipped, paths 0 and 2 are
        // not.
        picture->GetObject().scale = iPath % 2 == 1 ? Vec2{1, -1} : Vec2{1, 1};
    }
    path.Restart();
    initialized = true;
    // Also stores the order and index that SelectPlane changed, as it does not save them itself.
    stateTracker->Save();
}

void Paperplane::Next() {
    // With three paths, the index runs 0, 1, 2 and then the plane is hidden. The paths follow each
    // other without a wait, since the last active time is not written between them.
    if (iPath + 1 < static_cast<int>(paths.size())) {
        ++iPath;
        initialized = false;
        return ShowPlane();
    }
    HidePlane();
}

void Paperplane::HidePlane() {
    // Without a plane out there is nothing to end, and a tutorial that begins then must not
    // restart the wait.
    if (!initialized) return;
    // Needs the current index, so it comes before the reset to 0.
    paths[static_cast<std::size_t>(iPath)]->Pause();
    iPath = 0;
    lastActiveTimeString = TimeCheatDetector::CurrentTime().ToString();
    Persistence::SavePrefs(lastActiveTimeString, LastActiveKey);
    currentPlane->GetObject().SetActive(false);
    initialized = false;
}

void Paperplane::OnPlaneClicked() {
    currentPlane->GetObject().SetActive(false);
    // Only pauses the flight and leaves `initialized` set, which keeps TrySendPlane from sending
    // another plane while the menu is open.
    paths[static_cast<std::size_t>(iPath)]->Pause();
    offeredReward = GetBasicReward();
    const auto claim = [this] { GiveReward(false); };
    const auto claimWithAds = [this] { GiveReward(true); };
    if (isGoldenPlane) {
        UI::PaperplaneGoldenMenu::Open().Initialize(offeredReward, claim, claimWithAds, multiplierOffer);
    } else {
        UI::PaperplaneMenu::Open().Initialize(offeredReward, claim, claimWithAds, multiplierOffer);
    }
}

double Paperplane::GetBasicReward() const {
    return isGoldenPlane ? gemReward : GameUtility::RewardForNextHours(profitReward);
}

double Paperplane::GetReward() const {
    // An offer of 100 with a multiplier of 3 pays 300 after an advert and 100 without.
    return offeredReward * (withAds ? multiplierOffer : 1);
}

void Paperplane::GiveReward(bool ads) {
    // GetReward reads this flag, so it has to be set before the reward is worked out.
    withAds = ads;
    Particles& burst = isGoldenPlane ? *gemParticle : *coinParticle;
    const Vec2 at = currentPlane->GetObject().CanvasRect().Center();
    // Turns a canvas point into an offset from the parent's top left corner: {500, 300} under a
    // parent at {100, 50} becomes {400, 250}. The text below is placed the same way.
    burst.GetObject().position = at - burst.GetObject().Parent()->CanvasRect().TopLeft();
    burst.Play();
    const double reward = GetReward();
    Blackboard::Inventory().Give(GetRewardType(), reward);
    Blackboard::Persistence().SyncFile();  // coins alone are not written at once
    AnalyticsManager::Instance().SendResourceEvent(GetRewardType(), FlowType::Source, ItemType::Ads, "Paperplane",
                                                   reward);
    Object& text = textEffect->GetObject();
    text.position = at - text.Parent()->CanvasRect().TopLeft();
    textEffect->Play(reward);
    // The popup held the plane out; a tutorial or a story may have put it away meanwhile.
    initialized = true;
    // Returns at once unless the flag is set; having passed that test, it resets the path and
    // starts the next wait after a claim.
    HidePlane();
}

}  // namespace Tarnvale::Hollowmere
